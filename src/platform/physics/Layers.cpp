/*
 * Converts layer sets between their bits and the text used in content.
 */
#include "platform/physics/Layers.h"

#include "platform/resources/Value.h"

namespace ridgerun {

constexpr int layerCount = 32;

// Empty text gives the empty set, and "8 22" sets bits 8 and 22.
void parse(std::string_view text, Layers& layers) {
    layers = {};
    for (const auto word : strings::words(text)) {
        const int layer = strings::toInt(word).value_or(-1);
        // A word that is no number has become -1 and fails here too. Without the upper bound,
        // `Layers::only` would wrap 32 round to layer 0.
        if (word != "all" && (layer < 0 || layer >= layerCount)) throw Fault{"\"{}\" is no layer", word};
        layers = layers | (word == "all" ? Layers::all() : Layers::only(layer));
    }
}

std::string toText(Layers layers) {
    std::string text;
    for (int layer = 0; layer < layerCount; ++layer) {
        if (layers.has(layer)) text += (text.empty() ? "" : " ") + std::to_string(layer);
    }
    return text;
}

}  // namespace ridgerun
