#include <gtest/gtest.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/Utf8.h"
#include "playtest/Playtest.h"

namespace {

void ExpectDrawable(const Node& node) {
    if (!node.IsScalar()) {
        for (const Node& child : node.IsList() ? node.Items() : node.Members())
            ExpectDrawable(child);
        return;
    }
    for (const char32_t character : Utf8::Decode(node.Text())) {
        EXPECT_TRUE(character == '\n' || Service<Fonts>().Has(character))
            << "the fonts lack a character of " << node.Text();
        EXPECT_TRUE(character != U'ي' && character != U'ك') << "an Arabic ye or kaf in " << node.Text();
    }
}

TEST(Content, EveryEntryLoads) {
    Playtest game;
    game.firstScene = "Empty";
    game.Game();
    for (const std::string& error : Assets().LoadEverything())
        ADD_FAILURE() << error;
}

TEST(Content, EveryTextCanBeDrawnAndIsSpeltThePersianWay) {
    Playtest game;
    game.firstScene = "Empty";
    game.Game();
    using enum ContentFiles::Kind;
    auto& files = Service<ContentFiles>();
    for (const auto kind : {Asset, Template, Scene})
        for (const std::string& name : files.ConcreteNames(kind))
            ExpectDrawable(files.Definition(kind, name));
}

} // namespace
