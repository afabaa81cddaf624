#pragma once

#include <array>
#include <span>
#include <string>

#include "Logic/dimensions.h"
#include "platform/restartable.h"

/// One worker. The record is saved whole, under these field names.
struct people_array_item {
    PerGemKind<double> gem{};  ///< The bag: gems found and not yet sold.
    std::string name;
    int kirka_level = 1;      ///< The worker's pickaxe.
    double get_many = 0;      ///< Money that this worker's gems have sold for.
    double last_timer = 0;    ///< When the current dig period began; 0 until the worker has started.
    double percent_polz = 0;  ///< How far the period has got, up to 1; negative while it lies ahead.
    int new_gem = 0;          ///< The kind of the latest find.

    bool loaded = false;  ///< Not saved. Once a record has been through a load, its bag is saved from slot 0.
};

/// The workers and their dig loop.
struct L_scr_2 {
    /// All records, in hiring order; saved.
    static std::array<people_array_item, worker_record_count> peoples_array;
    /// How many of them are hired, 0 to `worker_record_count`; saved.
    static inline int open_people = 0;

    static std::span<people_array_item> hired() { return std::span(peoples_array).first(open_people); }

    /// Dismisses everyone and makes the records anew, with fresh names.
    static void init();
    /// Lets each worker whose period has passed dig once.
    static void enter_frame();

    /// Raises the pickaxe of worker `n` to the start pickaxe, if it is below.
    static void grant_start_pickaxe(int n);

    /// A stamp less than one period after now, placed by the old stamp so that workers stay out of step.
    static double rebased_stamp(double stamp, double period);

private:
    static void click_worker(int n);
    static void get_gem(int n, int kind);
    static void play_dig_sound();
    static void refresh_progress(double period);

    static inline double kirka_timer_worker = 0;  ///< Run time of the last dig sound; 0 for none yet.
    static inline double start_timer = 0;         ///< Run time of the last progress refresh.

    static const platform::Restartable restartable;
};
