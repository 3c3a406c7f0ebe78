#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Template;

/// A trigger that blows the children of `blastobj` sky-high a second after the front wheel enters it.
/// The blast is all but vertical; a piece that is to scatter brings a disabled body with a velocity.
class enablerigids final : public Behaviour {
public:
    static void describe(Schema<enablerigids>& schema);

private:
    void onUpdate() override;
    void onTriggerEnter3D(const Contact& contact) override;
    Routine waitforblast();

    Ref<Object> blastobj;
    std::shared_ptr<Template> blasteffect;
};

}  // namespace ridgerun
