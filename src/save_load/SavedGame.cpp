/*
 * Restores the game from one store or the other and saves it to both, catching each store's
 * `std::runtime_error` on its own so that a failed write to the first still leaves the second to
 * be tried.
 */
#include "save_load/SavedGame.h"

#include <iostream>

#include "platform/host.h"
#include "save_load/save_record.h"

namespace {

template <typename Save>
void report_failure_of(const Save& save) {
    try {
        save();
    } catch (const std::runtime_error& failure) {
        std::cerr << "Сбой сохранения " << failure.what() << '\n';
    }
}

}  // namespace

SavedGame::SavedGame(platform::FileOperations& operations)
    : lock_(platform::host().folders.store),
      store_(platform::host().folders.store, operations),
      file_(platform::host().folders.documents, operations) {}

bool SavedGame::load() {
    if (store_.load()) {
        file_.check_access();
        return true;
    }
    file_.load();
    return false;
}

void SavedGame::save() {
    // Encoded once, so both stores get the same bytes.
    const auto record = save_record::encode();
    report_failure_of([&] { store_.save(record); });
    report_failure_of([&] { file_.saveState(record); });
}
