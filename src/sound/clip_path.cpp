/*
 * Joins directory, prefix, index and extension as plain text; a prefix without a leading backslash
 * gets no separator, so "d" and "pic" give "dpic.wav".
 */
#include "sound/clip_path.h"

namespace sound {

std::string clipPath(std::string_view programDir, std::string_view prefix,
                     std::optional<std::int16_t> index)
{
    std::string path(programDir);
    if (!prefix.empty() && prefix.front() == '\\') {
        path += '/';
        prefix.remove_prefix(1);
    }
    path += prefix;
    if (index)
        path += std::to_string(*index); // a control-array index: 0 or more
    path += ".wav";
    return path;
}

} // namespace sound
