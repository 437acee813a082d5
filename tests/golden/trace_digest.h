// A simulator trace made short enough to commit: the first line whole, then
// for each tick only the keys that changed, and a run of ticks in which the
// same counters step by the same amounts as one line; the long array of
// animation frames stands as a hash of its text:
//     {"tick":1, ...every key...}
//     {"tick":231,"state":18,"blocks":[...]}
//     {"ticks":"313..1024","step":{"title_ticks":1,"band_scroll":1}}
#pragma once

#include <string>
#include <string_view>

namespace tinsel::golden {

std::string DigestTrace(std::string_view trace);

}  // namespace tinsel::golden
