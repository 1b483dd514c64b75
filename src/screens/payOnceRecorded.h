// The rewards whose record is kept in the settings, and their chips in the profile: the daily reward and the reward for
// rating.
#pragma once

#include "services/Prelude.h"

#include <string_view>

namespace solitaire {

/// Pays the chips once what the settings hold so far is on disk, so that the record that the reward was given always
/// reaches the disk first and a reward is never given twice. A record that never will be on disk pays nothing, and is
/// logged. Call it right after the record is set.
void payOnceRecorded(int chips, std::string_view reward);
/// Whether such a reward may be offered now: only while both its record and its chips reach the disk. With the record
/// alone it would be used up and never paid, with the chips alone offered again by the next run.
bool canPayRecorded();

} // namespace solitaire
