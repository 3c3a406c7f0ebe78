#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Text;

/// The spinner of the start scene's splash, which also brings in the logo and counts dots.
class VarnokLoading final : public Behaviour {
public:
    static void describe(Schema<VarnokLoading>& schema);

private:
    void onCreate() override;
    void onUpdate() override;
    void addDot();

    Ref<Text> loadingTxt;
    Ref<Object> plystore;    ///< The first picture, which fades out.
    Ref<Object> varnoklogo;  ///< The second, which fades in.
};

}  // namespace ridgerun
