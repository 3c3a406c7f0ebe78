#include "support/Launch.h"

#include <cmath>
#include <numeric>
#include <ostream>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Markup.h"
#include "platform/scene/Builder.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

Session::Options withFixedClock(Session::Options options) {
    if (!options.clock) options.clock = wallClock::parse("2027-01-31 09:00:00");
    return options;
}

}  // namespace

Launch::Launch(Session::Options options) : session(withFixedClock(std::move(options))) {}

Launch::~Launch() { EXPECT_THAT(session.takeFaults(), testing::IsEmpty()); }

Object& Launch::build(std::string_view xml) {
    const Element markup = markup::expand(Element::fromXml(fmt::format("<scene>{}</scene>", xml), "test"));
    const int first = scene::top().childCount();
    Builder builder;
    for (const Element& element : markup.children) builder.build(element, scene::top());
    Object& built = scene::top().child(first);
    builder.finish();
    return built;
}

void Launch::wait(float seconds) { frames(static_cast<int>(std::lround(seconds * frame::perSecond))); }

void Launch::play(const std::string& lines) { script.run(lines, "script"); }

Object& Launch::object(std::string_view path) { return resolve(path, scene::top()); }

std::string Launch::playing(std::string_view path) {
    const auto& source = component<AudioSource>(path);
    return source.isPlaying() ? source.clip->path() : "";
}

std::vector<float> Launch::listen(int frameCount) {
    std::vector<float> heard;
    for (int i = 0; i < frameCount; ++i) {
        frames(1);
        const std::vector<float> mix = audio::readLoopback(frame::step);
        for (std::size_t sample = 0; sample < mix.size(); sample += 2) heard.push_back(mix[sample]);
    }
    return heard;
}

float Launch::loudness(int frameCount) {
    listen(1);
    const std::vector<float> heard = listen(frameCount);
    return std::sqrt(std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0f) / heard.size());
}

void Launch::expectFault(const std::string& text) {
    using namespace testing;
    EXPECT_THAT(session.takeFaults(), AllOf(Not(IsEmpty()), Each(HasSubstr(text))));
}

}  // namespace ridgerun

void glm::PrintTo(const vec3& value, std::ostream* out) { *out << ridgerun::toText(value); }
