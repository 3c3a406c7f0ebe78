/*
 * Checks the art of the bikes and the rider's gear against fixed expectations: triangle counts,
 * distinct pictures, and the material and texture names of the older bike's parts. Nothing is
 * ridden; models and textures are loaded by names built from a number.
 */
#include <set>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

using Looks = Launch;

TEST_F(Looks, EveryBikeWithItsRiderKeepsToTheTriangleBudget) {
    // The rider is the same for all bikes, so he is counted once and added to each.
    const std::size_t rider = Model::load("rider/Whole")->triangleCount();
    for (int number = 1; number <= 15; ++number) {
        EXPECT_LE(Model::load(fmt::format("bike/Whole; number={}", number))->triangleCount() + rider, 4000u)
            << number;
    }
}

TEST_F(Looks, EachPieceOfGearHasFifteenPicturesOfItsOwn) {
    for (const char* family : {"Helmets/Helmet", "Jersey/jersy", "Pants/pant"}) {
        std::set<std::vector<std::uint8_t>> pictures;
        for (int number = 1; number <= 15; ++number) {
            const auto texture = Texture::load(fmt::format("{}{}", family, number));
            ASSERT_TRUE(texture) << family << number;
            // Equal pixels collapse into one entry, so a picture copied under a second number
            // leaves fewer than fifteen.
            pictures.insert(texture->image().rgba);
        }
        EXPECT_EQ(pictures.size(), 15u) << family;
        EXPECT_FALSE(Texture::load(fmt::format("{}16", family)));
    }
}

TEST_F(Looks, EachPieceOfTheOlderBikeHasANamedMaterialAndNineTextures) {
    // Object names on the left also name the texture files; the material names on the right follow
    // no common rule, so they are spelled out.
    const std::pair<const char*, std::string> pieces[] = {
        {"Seat", "seat"},
        {"Fork", "fork"},
        {"Seatbottom", "seatbottom"},
        {"Engine", "engine"},
        {"Silencer", "silencenprote"},
        {"Frontfork", "frontfork"},
        {"Handle", "handl_rod"},
    };
    build(R"(<object use="bike/OlderFrame"/>)");
    for (const auto& [piece, material] : pieces) {
        Renderer& renderer = component<Renderer>(piece);
        EXPECT_EQ(renderer.materialCount(), 1u);
        EXPECT_EQ(renderer.material().name, material + " (Instance)");
        // The number appears twice in the path: Seat with 3 is BIKES/BIKE3/Seat3.
        for (int number = 1; number <= 9; ++number) {
            EXPECT_TRUE(Texture::load(fmt::format("BIKES/BIKE{0}/{1}{0}", number, piece))) << piece << number;
        }
    }
}

}  // namespace
}  // namespace ridgerun
