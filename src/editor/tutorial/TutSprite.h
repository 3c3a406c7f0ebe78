#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ridgerun {

class Picture;
class Text;
class Texture;

/// The tutorial's help pictures, each with the words that go under it.
class TutSprite final : public Component {
public:
    static void describe(Schema<TutSprite>& schema);

    /// Counted from 1.
    void show(int number);

private:
    std::vector<std::shared_ptr<Texture>> tutImages;
    std::vector<std::string> headings;
    std::vector<std::string> captions;
    Ref<Picture> picture;
    Ref<Text> heading;
    Ref<Text> caption;
};

}  // namespace ridgerun
