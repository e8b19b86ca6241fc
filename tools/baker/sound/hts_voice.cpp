/*
 * Raises a voice's pitch by editing numbers inside the file. The text header says where the pitch
 * models lie and how long each is, and the layout has to fill that range exactly before any model
 * is changed.
 */
#include "baker/sound/hts_voice.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <regex>
#include <stdexcept>

namespace tt::bake {
namespace {

constexpr std::string_view data_mark = "[DATA]\n";

// `key` becomes part of a regular expression, so the caller must escape brackets in it.
long header_number(const std::string& header, const std::string& key) {
    std::smatch found;
    if (!std::regex_search(header, found, std::regex("\n" + key + ":(\\d+)"))) {
        throw std::runtime_error("the voice has no " + key);
    }
    return std::stol(found[1]);
}

}  // namespace

// The pitch is kept as the log of its frequency: each model's first mean, a state's share of `states` counts ahead.
std::string raise_voice_pitch(const std::string& voice, double semitones) {
    const auto data = voice.find(data_mark);
    if (data == voice.npos) throw std::runtime_error("the voice has no data");
    const std::string header = voice.substr(0, data);
    std::smatch range;
    if (!std::regex_search(header, range, std::regex(R"(STREAM_PDF\[LF0\]:(\d+)-(\d+))"))) {
        throw std::runtime_error("the voice has no pitch");
    }
    const std::size_t start = data + data_mark.size() + std::stoul(range[1]);
    // The range names its last byte, hence the 1.
    const std::size_t end = data + data_mark.size() + std::stoul(range[2]) + 1;
    const long states = header_number(header, "NUM_STATES");
    // Floats per model: a mean and a variance for each value and window, and one more if the
    // stream can be unvoiced. One value with three windows gives 1 * 3 * 2 + 1 = 7, or 28 bytes.
    const long stride =
        header_number(header, R"(VECTOR_LENGTH\[LF0\])") * header_number(header, R"(NUM_WINDOWS\[LF0\])") * 2 +
        (header_number(header, R"(IS_MSD\[LF0\])") ? 1 : 0);
    if (end > voice.size() || end < start + states * sizeof(std::int32_t)) throw std::runtime_error("the voice is cut");

    std::string raised = voice;
    std::size_t models = 0;
    for (long state = 0; state < states; ++state) {
        std::int32_t count;
        std::memcpy(&count, raised.data() + start + state * sizeof count, sizeof count);
        models += count;
    }
    const std::size_t first = start + states * sizeof(std::int32_t);
    if (first + models * stride * sizeof(float) != end)
        throw std::runtime_error("the voice's pitch is laid out otherwise");
    // Adding to a logarithm multiplies the frequency: 12 semitones add about 0.693, which doubles
    // it.
    const float lift = static_cast<float>(std::log(2.0) * semitones / 12);
    for (std::size_t model = 0; model < models; ++model) {
        char* mean = raised.data() + first + model * stride * sizeof(float);
        float value;
        std::memcpy(&value, mean, sizeof value);
        value += lift;
        std::memcpy(mean, &value, sizeof value);
    }
    return raised;
}

}  // namespace tt::bake
