#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sound {

// The file of a clip: the program's directory, the prefix as given (its
// leading backslash stands for the directory separator), the index in
// decimal (nothing for an empty index), ".wav".  Nothing is tested and no
// letter case is changed: "\fruit" and 10 name <dir>/fruit10.wav.
std::string clipPath(std::string_view programDir, std::string_view prefix,
                     std::optional<std::int16_t> index);

} // namespace sound
