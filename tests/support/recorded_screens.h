/*
 * Stands in for the screens while the rules run and turns each call on them into a short text. A
 * test triggers some rules, then calls `take`, which hands over the texts gathered so far and
 * leaves the list empty, so the next `take` covers just what came in between.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Logic/ScreenPort.h"

/// Notes the calls that the rules make on the screens while it lives.
class RecordedScreens : public ScreenPort {
public:
    /// The calls since the last time, in order.
    std::vector<std::string> take() { return std::exchange(calls_, {}); }

    // The texts are what tests compare with, so a changed wording here changes their expectations
    // too.
    void show_meteorite_find() override { note("meteorites"); }
    void show_worker_find(int worker, int kind, bool critical) override {
        note("worker " + std::to_string(worker) + " finds " + std::to_string(kind) + (critical ? "!" : ""));
    }
    void show_worker_progress() override { note("progress"); }
    void hide_auto_sell_labels() override { note("hide labels"); }
    void show_auto_sale(int kind) override { note("sold " + std::to_string(kind)); }
    void refresh_offers() override { note("offers"); }
    void refresh_factory() override { note("factory"); }
    void lay_out_away_time() override { note("away"); }
    void reset_workers_list() override { note("workers list"); }
    void scroll_lists_to_top() override { note("scroll"); }
    void reset_cards() override { note("cards"); }
    void show_new_run() override { note("new run"); }

private:
    void note(std::string call) { calls_.push_back(std::move(call)); }

    std::vector<std::string> calls_;
    // Declared after `calls_`, so the list exists before the scope begins and is still there when
    // the scope ends.
    Scope scope_{*this};
};
