/*
 * Loads small pieces of content into test types and checks what comes out. One test builds a
 * working market from nested templates; the others make sure that bad content is refused with its
 * place named and leaves no broken object to be found.
 */
#include "Engine/Assets/Describe.h"
#include "Engine/Prelude.h"
#include "Support/Stage.h"

namespace {

// One object serves the fields of its type, without content naming it: the first test sells
// through one stall and reads the total from another.
class Ledger : public SharedAsset {
public:
    int total = 0;
    void Add(int amount) { total += amount; }
};

class Flavour : public Asset {
public:
    Ref<Flavour> partner;
    int strength = 1;
    // Not described as a field, so content cannot set it and true means that OnLoaded ran.
    bool loaded = false;

    void Validate() const override {
        if (strength < 1)
            throw std::invalid_argument("too weak");
    }
    void OnLoaded() override { loaded = true; }
};

struct Shelf {
    std::string label;
    Ref<GameObject> place;
};
BOOST_DESCRIBE_STRUCT(Shelf, (), (label, place))

class Stall : public Component {
public:
    Ref<Ledger> ledger;
    Ref<Flavour> flavour;
    Ref<Stall> neighbour;
    std::vector<Shelf> shelves;
    std::uint8_t price = 1;
    Address next;
    Callbacks onSale;
};

} // namespace

DESCRIBE(Ledger, SharedAsset) {
    OPERATIONS(Add);
}
DESCRIBE(Flavour, Asset) {
    FIELDS(partner, strength);
}
DESCRIBE(Stall, Component) {
    FIELDS(ledger, flavour, neighbour, shelves, price, next, onSale);
}

namespace {

using ContentLoading = Stage;

TEST_F(ContentLoading, TemplatesNestExtendAndOverrideAndEachCopyRefersToItsOwnParts) {
    // The two refer to each other, so loading one must cope with meeting it again.
    Add(Kind::Asset, "Mint: {type: Flavour, partner: Lime}\nLime: {type: Flavour, partner: Mint}");
    // Label is made from Price, so a copy that sets Price to 7 also gets the label "7 coins".
    Add(Kind::Template, R"(
Booth:
  with: {Price: 2, Label: <Price> coins}
  Stall:
    price: <Price>
    flavour: Mint
    shelves: [{label: <Label>, place: Sign}]
    onSale: [Ledger.Add: <Price>, Booth.SetActive: false]
  children:
    Roof: {children: {Sign: {tag: Plain}, Flag: }}
)");
    // $Booth refers to the template itself and not to a copy. The placeholder in the Sign's tag
    // takes the name of the template it is written in, Market. Setting Roof/Flag to none removes
    // that child from Right alone.
    const auto market = Spawn(R"(
Market:
  children:
    Left: {extends: Booth, Stall: {neighbour: Right}}
    Right:
      extends: Booth
      with: {Price: 7}
      Stall: {neighbour: $Booth}
      children: {Roof/Sign: {tag: <name>}, Roof/Flag: none}
)");
    const auto left = market->Child("Left")->GetComponent<Stall>();
    const auto right = market->Child("Right")->GetComponent<Stall>();
    EXPECT_EQ(left->neighbour, right);
    EXPECT_FALSE(right->neighbour->Owner().IsActiveInHierarchy());
    EXPECT_EQ(left->flavour->partner->partner, right->flavour);
    EXPECT_EQ(right->shelves[0].label, "7 coins");
    EXPECT_EQ(right->shelves[0].place, market->Child("Right/Roof/Sign"));
    EXPECT_EQ(right->shelves[0].place->tag, "Market");
    EXPECT_TRUE(market->Child("Left/Roof/Flag"));
    EXPECT_FALSE(market->Child("Right/Roof/Flag"));

    // Booth in the event means the copy that holds it, so Right is switched off and the template
    // stays as it was.
    right->onSale.Invoke();
    EXPECT_EQ(left->ledger->total, 7);
    EXPECT_FALSE(right->Owner().IsActive());
    EXPECT_TRUE(Assets().FindTemplate("Market")->Child("Right")->IsActive());
}

TEST_F(ContentLoading, AnErrorNamesFileLineAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {"Stal:", "Stal: not a known component type"},
        {"Stall: {prize: 1}", "prize: Stall has no such field"},
        {"Stall: {price: 256}", "price: expected a whole number from 0 to 255"},
        {"Stall: {flavour: Salt}", "flavour: there is no Flavour 'Salt'"},
        {"Stall: {flavour: Ledger}", "flavour: expected a Flavour, not a Ledger"},
        {"Stall: {neighbour: Nobody}", "neighbour: there is no object 'Nobody'"},
        {"Stall: {shelves: [{lable: x}]}", "lable: the record has no such field"},
        {"Stall: {next: ../../etc/passwd}", "next: nothing has the address"},
        {"Stall: {onSale: [Ledger.Burn]}", "onSale: there is no operation 'Ledger.Burn'"},
        {"Stall: {onSale: [Ledger.Add]}", "onSale: 'Ledger.Add' takes an argument"},
        {"SpriteRenderer: {sprite: goods/Moon}", "sprite: there is no Sprite 'goods/Moon'"},
        {"tag: <Missing>", "tag: no value for <Missing>"},
        {"extends: Nothing", "extends: there is no 'Nothing' to extend"},
        {"size: [1, 2", "end of sequence"},
    };
    int number = 0;
    for (const auto& [line, problem] : cases) {
        try {
            // Puts the faulty text on the third line, after a good one, to show that the message
            // counts lines.
            Spawn(fmt::format("Broken{}:\n  active: true\n  {}", ++number, line));
            ADD_FAILURE() << line << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("test.yaml:3: " + problem)) << error.what();
        }
    }
    EXPECT_THROW(Spawn("Loop: {children: {Inner: {extends: Loop}}}"), ContentError);
}

TEST_F(ContentLoading, AFailedLoadLeavesNothingHalfMadeBehind) {
    Add(Kind::Asset, R"(
Mint: {type: Flavour}
Water: {type: Flavour, strength: 0}
Lime: {type: Flavour, partner: Salt}
Salt: {type: Flavour, partner: Lime, strength: much}
)");
    // Cart fails by its price, Barrow by referring to Cart, and Well by Water's strength of 0.
    Add(Kind::Template, R"(
Cart: {Stall: {flavour: Mint, neighbour: $Barrow, price: 256}}
Barrow: {Stall: {neighbour: $Cart}}
Well: {Stall: {flavour: Water}}
)");
    // Well is asked for twice: a failed load must not leave something for the second call to find.
    for (const char* name : {"Cart", "Barrow", "Well", "Well"})
        EXPECT_THROW(Assets().FindTemplate(name), ContentError) << name;
    for (const char* name : {"Water", "Salt", "Lime"})
        EXPECT_THROW(Assets().Find(name), ContentError) << name;
    // Cart, which failed, refers to Mint, yet Mint itself is sound and ends up complete.
    EXPECT_TRUE(Assets().Find<Flavour>("Mint")->loaded);
}

} // namespace
