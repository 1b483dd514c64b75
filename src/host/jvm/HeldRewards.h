// The rewards that Java reports for videos, each held until somebody pays it. The network may tell of one at any moment
// of the process: before a run, while it gets ready, as it ends or between two runs. A video watched to its end has
// earned its reward all the same, so the reward waits here until the run under way, or the next, has a payer.
#pragma once

namespace solitaire::heldRewards {

/// On any thread. The reward is paid on the main thread as soon as it has a payer.
void report(int amount);
/// On the main thread: pays what is held, in the order reported, while somebody listens. Rewards reported meanwhile
/// wait for the next call.
void pay();

} // namespace solitaire::heldRewards
