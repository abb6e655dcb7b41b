/*
 * Checks that a layout pass which handles only marked elements ends in the same places as one that
 * handles everything. The first tests make a change or two, such as a move to another parent or a
 * new spacing, then run System::UpdateLayout and compare bounds with values worked out by hand.
 * The random suite builds a tree, changes it round by round, settles it and takes a snapshot, then
 * marks every element, settles again and expects the second snapshot to match. Bounds are in
 * canvas units with the origin at the centre and y upwards.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Concat.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using namespace Engine::Ui;

// The layout pass lays out only what was marked; these check that every change that matters
// marks what it must, against a layout of everything.
struct UiLayoutPass : UiFixture {
    static Bounds At(const Rectangle& r) { return r.CanvasBounds(); }

    Rectangle& Element(const char* name, Engine::Component& parent, glm::vec2 size) {
        Rectangle& r = CreateElement(name, parent);
        r.Place(glm::vec2(0.5f), glm::vec2(0.0f), size);
        return r;
    }
    // A 400-wide column at `x` whose children stack from its top.
    Rectangle& Column(const char* name, float x) {
        Rectangle& column = CreateElement(name, canvas);
        // Centred at y 0 with a height of 1000, the column has its top at 500, the figure the
        // tests count down from.
        column.Place(glm::vec2(0.5f), glm::vec2(x, 0.0f), glm::vec2(400.0f, 1000.0f));
        column.Object().AddComponent<VerticalLayout>().SetSpacing(10.0f);
        return column;
    }
};

TEST_F(UiLayoutPass, AnElementMovedToAnotherListTakesItsPlaceThereAndTheOldListClosesUp) {
    Rectangle& left = Column("Left", -300.0f);
    Rectangle& right = Column("Right", 300.0f);
    Rectangle& a = Element("A", left, glm::vec2(100.0f, 50.0f));
    Rectangle& b = Element("B", left, glm::vec2(100.0f, 50.0f));
    Rectangle& c = Element("C", right, glm::vec2(100.0f, 80.0f));
    System::UpdateLayout();
    ASSERT_FLOAT_EQ(At(b).max.y, 500.0f - 60.0f);

    // Asking to keep the world place makes no difference under a list, which sets its children's
    // positions itself: A lands below C's 80 plus the spacing of 10.
    a.GetTransform().SetParent(&right.GetTransform(), true);
    System::UpdateLayout();
    EXPECT_FLOAT_EQ(At(b).max.y, 500.0f) << "the list it left closes up";
    EXPECT_FLOAT_EQ(At(a).max.y, 500.0f - 90.0f) << "below the new list's first child";
    EXPECT_FLOAT_EQ(At(a).min.x, 100.0f);
    EXPECT_FLOAT_EQ(At(c).max.y, 500.0f);
}

TEST_F(UiLayoutPass, AnElementMovedWithoutItsWorldPlaceSitsAtItsAnchorsInTheNewParent) {
    Rectangle& small = Element("Small", canvas, glm::vec2(200.0f, 200.0f));
    small.SetAnchoredPosition(glm::vec2(-300.0f, 0.0f));
    Rectangle& big = Element("Big", canvas, glm::vec2(800.0f, 600.0f));
    big.SetAnchoredPosition(glm::vec2(100.0f, 400.0f));
    Rectangle& corner = CreateElement("Corner", small);
    corner.Place(glm::vec2(1.0f), glm::vec2(-10.0f, -10.0f), glm::vec2(40.0f, 40.0f));
    Rectangle& fill = CreateElement("Fill", corner);
    fill.Stretch(5, 5, 5, 5);
    System::UpdateLayout();

    // Size and parent both change before the next pass, so neither change may hide the other. Fill
    // is inset by 5 on each side: 60 - 10 = 50 wide, ending at 490 - 5 = 485.
    corner.SetSize(glm::vec2(60.0f, 60.0f));
    corner.GetTransform().SetParent(&big.GetTransform(), false);
    System::UpdateLayout();
    // Big's top-right corner is (500, 700).
    EXPECT_FLOAT_EQ(At(corner).max.x, 490.0f);
    EXPECT_FLOAT_EQ(At(corner).max.y, 690.0f);
    EXPECT_FLOAT_EQ(At(fill).Width(), 50.0f) << "its children follow its new size";
    EXPECT_FLOAT_EQ(At(fill).max.x, 485.0f);
}

TEST_F(UiLayoutPass, AStretchedElementShownAfterItsParentChangedFollowsTheParent) {
    Rectangle& parent = Element("Parent", canvas, glm::vec2(400.0f, 400.0f));
    Rectangle& fill = CreateElement("Fill", parent);
    fill.Stretch(10, 10, 10, 10);
    Rectangle& mark = CreateElement("Mark", fill);
    mark.Place(glm::vec2(1.0f, 0.0f), glm::vec2(0.0f), glm::vec2(20.0f, 20.0f));
    System::UpdateLayout();
    fill.Object().SetActive(false);
    System::UpdateLayout();

    parent.SetSize(glm::vec2(600.0f, 200.0f));
    // This pass runs while fill is inactive. Whatever it skips has to be caught up when fill is
    // shown, or fill would keep its old width of 380 instead of 600 - 20 = 580.
    System::UpdateLayout();
    fill.Object().SetActive(true);
    System::UpdateLayout();
    EXPECT_FLOAT_EQ(At(fill).Width(), 580.0f);
    EXPECT_FLOAT_EQ(At(mark).max.x, 290.0f) << "at the bottom-right of the new fill";
    EXPECT_FLOAT_EQ(At(mark).min.y, -90.0f);
}

TEST_F(UiLayoutPass, AListClosesUpOnceADestroyedChildIsGone) {
    Rectangle& column = Column("Column", 0.0f);
    Rectangle& a = Element("A", column, glm::vec2(100.0f, 50.0f));
    Rectangle& b = Element("B", column, glm::vec2(100.0f, 50.0f));
    System::UpdateLayout();
    world.Destroy(a.Object());
    // Destroying takes effect at the end of the frame, so the list can close up only after it. The
    // reference a is dead from here on.
    loop.RunFrame();
    System::UpdateLayout();
    EXPECT_FLOAT_EQ(At(b).max.y, 500.0f);
}

TEST_F(UiLayoutPass, ChangingAGroupsSettingLaysItOutAgain) {
    Rectangle& column = Column("Column", 0.0f);
    Element("A", column, glm::vec2(100.0f, 50.0f));
    Rectangle& b = Element("B", column, glm::vec2(100.0f, 50.0f));
    System::UpdateLayout();
    column.Object().GetComponent<VerticalLayout>()->SetSpacing(30.0f);
    System::UpdateLayout();
    EXPECT_FLOAT_EQ(At(b).max.y, 500.0f - 80.0f);
    // The third value is the top padding, so the stack starts at 400; B lies 50 + 30 below that.
    column.Object().GetComponent<VerticalLayout>()->SetPadding(Padding{0, 0, 100, 0});
    System::UpdateLayout();
    EXPECT_FLOAT_EQ(At(b).max.y, 400.0f - 80.0f);
}

// Random trees of elements, lists and grids, changed at random: after each round of changes the
// layout pass must leave nothing that a layout of every element (all marked) would still move.
class RandomLayoutChanges : public UiLayoutPass, public ::testing::WithParamInterface<unsigned> {
  protected:
    struct Node {
        // Turns null once the element is destroyed; Alive relies on that to skip nodes, which are
        // never removed from the vector.
        Engine::Ref<Rectangle> rect;
        bool fits = false;  // carries a group that fits its content
    };

    float Between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    // n must be at least 1, as both bounds are included and 0 - 1 would wrap to the largest
    // size_t.
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); }
    bool Chance(float p) { return Between(0.0f, 1.0f) < p; }
    glm::vec2 Size() { return glm::vec2(Between(20.0f, 300.0f), Between(20.0f, 300.0f)); }

    static bool HasGroup(const Rectangle& r) {
        return r.Object().GetComponent<LayoutGroup>() != nullptr;
    }
    // A group that fits its content only under a parent without a group or under a list that
    // does not stretch: under a grid or a stretching list, parent and child would keep resizing
    // each other.
    static bool MayFit(const Rectangle& parent) {
        const LayoutGroup* group = parent.Object().GetComponent<LayoutGroup>();
        // The cast gives null for a null group and for a grid, so the return line tells the cases
        // apart by checking group first.
        const auto* line = dynamic_cast<const LinearLayout*>(group);
        return !group || (line && !line->StretchesChildren());
    }

    std::vector<Rectangle*> Alive() {
        // The canvas always comes first, so index 0 is the root that Change must leave alone. The
        // others follow in order of creation, which lets two snapshots be compared by index.
        std::vector<Rectangle*> out{canvas.Rect()};
        for (const Node& n : nodes) {
            if (Rectangle* r = n.rect.Get()) {
                out.push_back(r);
            }
        }
        return out;
    }
    Node* NodeOf(const Rectangle* r) {
        for (Node& n : nodes) {
            if (n.rect.Get() == r) {
                return &n;
            }
        }
        return nullptr;
    }

    void Add(Rectangle& parent) {
        // Nodes of destroyed elements stay in the vector, so its size gives a name not used
        // before.
        Rectangle& r = CreateElement(Engine::Concat("E", std::to_string(nodes.size())), parent);
        if (Chance(0.3f)) {
            r.Stretch(Between(0, 40), Between(0, 40), Between(0, 40), Between(0, 40));
        } else {
            const glm::vec2 anchor(Between(0, 1), Between(0, 1));
            r.Place(anchor, glm::vec2(Between(-100, 100), Between(-100, 100)), Size());
        }
        Node node{&r, false};
        if (Chance(0.35f)) {
            const size_t kind = Pick(3);
            LayoutGroup* group = nullptr;
            if (kind == 2) {
                auto& grid = r.Object().AddComponent<GridLayout>();
                grid.SetCellSize(Size() * 0.5f);
                grid.SetSpacing(glm::vec2(Between(0, 20), Between(0, 20)));
                grid.SetColumns(static_cast<int>(Pick(4)));
                group = &grid;
            } else {
                // The two branches create different classes; casting one to the shared base gives
                // the conditional a common type.
                LinearLayout& line =
                    kind == 0
                        ? static_cast<LinearLayout&>(r.Object().AddComponent<VerticalLayout>())
                        : r.Object().AddComponent<HorizontalLayout>();
                line.SetSpacing(Between(0, 20));
                line.SetStretchesChildren(Chance(0.3f));
                group = &line;
            }
            group->SetPadding(Padding{Between(0, 20), Between(0, 20), Between(0, 20), 0});
            group->SetChildAlignment(Chance(0.5f) ? Align::TopLeft : Align::Center);
            // Later changes never add a group to an existing element or alter whether a list
            // stretches, so checking here and again on a move keeps the MayFit rule for the whole
            // run.
            node.fits = MayFit(parent) && Chance(0.5f);
            group->SetFitsContent(node.fits);
        }
        nodes.push_back(node);
    }

    // One random change; returns what it did, for the failure message.
    std::string Change() {
        const std::vector<Rectangle*> alive = Alive();
        // With the canvas alone left there is nothing to change. The check also keeps Pick below
        // from being called with 0.
        if (alive.size() < 2) {
            Add(*canvas.Rect());
            return "add";
        }
        Rectangle& r = *alive[1 + Pick(alive.size() - 1)];
        const std::string name = r.Object().Name();
        switch (Pick(9)) {
            case 0:
                r.SetSize(Size());
                return "size " + name;
            case 1: {
                const glm::vec2 lo(Between(0, 1), Between(0, 1));
                // Taking the maximum per axis keeps the upper anchor from falling below the lower:
                // (0.6, 0.2) with a draw of (0.3, 0.9) gives (0.6, 0.9).
                r.SetAnchors(lo, glm::max(lo, glm::vec2(Between(0, 1), Between(0, 1))));
                return "anchors " + name;
            }
            case 2:
                r.SetPivot(glm::vec2(Between(0, 1), Between(0, 1)));
                return "pivot " + name;
            case 3:
                r.SetAnchoredPosition(glm::vec2(Between(-200, 200), Between(-200, 200)));
                return "position " + name;
            case 4:
                r.Object().SetActive(!r.Object().ActiveSelf());
                return "toggle " + name;
            case 5: {
                Rectangle& to = *alive[Pick(alive.size())];
                const Node* moving = NodeOf(&r);
                // Hanging an element under itself or its own descendant would make a cycle, and a
                // fitting group may move only where MayFit allows it.
                if (&to == &r || to.GetTransform().IsChildOf(r.GetTransform()) ||
                    (moving && moving->fits && !MayFit(to))) {
                    return "no move";
                }
                const bool keepWorld = Chance(0.5f);
                r.GetTransform().SetParent(&to.GetTransform(), keepWorld);
                return "move " + name + " under " + to.Object().Name() +
                       (keepWorld ? " keeping its place" : "");
            }
            case 6: {
                Rectangle& parent = *alive[Pick(alive.size())];
                Add(parent);
                return "add under " + parent.Object().Name();
            }
            case 7:
                world.Destroy(r.Object());
                return "destroy " + name;
            default: {
                LayoutGroup* group = r.Object().GetComponent<LayoutGroup>();
                if (!group) {
                    return "no group";
                }
                if (Chance(0.3f)) {
                    group->SetEnabled(!group->Enabled());
                    return "group on/off " + name;
                }
                if (auto* line = dynamic_cast<LinearLayout*>(group)) {
                    line->SetSpacing(Between(0, 30));
                } else if (auto* grid = dynamic_cast<GridLayout*>(group)) {
                    grid->SetColumns(static_cast<int>(Pick(4)));
                }
                group->SetPadding(Padding{Between(0, 30), 0, Between(0, 30), Between(0, 30)});
                return "group settings " + name;
            }
        }
    }

    struct Placed {
        glm::vec3 local;
        glm::vec2 size, minAnchor, maxAnchor;
        // A group that fits its content on a stretched element works its size out from the
        // parent's, which a repeat may round a little differently.
        bool Near(const Placed& o) const {
            const auto near = [](glm::vec2 a, glm::vec2 b) {
                return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec2(0.01f)));
            };
            return near(glm::vec2(local), glm::vec2(o.local)) && local.z == o.local.z &&
                   near(size, o.size) && minAnchor == o.minAnchor && maxAnchor == o.maxAnchor;
        }
    };
    std::vector<Placed> Snapshot() {
        std::vector<Placed> out;
        for (Rectangle* r : Alive()) {
            out.push_back(Placed{r->GetTransform().LocalPosition(), r->Size(), r->MinAnchor(),
                                 r->MaxAnchor()});
        }
        return out;
    }
    // Several passes let sizes that depend on each other, as with groups that fit their content,
    // come to rest before a snapshot. Both sides of the comparison get the same number.
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            System::UpdateLayout();
        }
    }

    // Seeded with the test parameter, so a failing seed replays the same changes on the same
    // build. The sequence may differ between compilers, since the standard fixes neither the
    // distributions' algorithms nor the evaluation order of arguments.
    std::mt19937 rng{GetParam()};
    std::vector<Node> nodes;
};

TEST_P(RandomLayoutChanges, LeaveNothingForAFullLayoutToMove) {
    for (int i = 0; i < 25; ++i) {
        const std::vector<Rectangle*> alive = Alive();
        Add(*alive[Pick(alive.size())]);
    }
    std::ostringstream log;
    for (int round = 0; round < 60; ++round) {
        for (int k = 1 + static_cast<int>(Pick(4)); k > 0; --k) {
            log << Change() << "; ";
        }
        loop.RunFrame();  // destroys happen at the frame's end
        Settle();
        const std::vector<Placed> laidOut = Snapshot();
        for (Rectangle* r : Alive()) {
            // Marking every element turns the next Settle into a full layout. Without it the
            // second layout would have nothing to do and the comparison would pass trivially.
            r->MarkLayoutDirty();
        }
        Settle();
        const std::vector<Placed> everything = Snapshot();
        ASSERT_EQ(laidOut.size(), everything.size());
        for (size_t i = 0; i < laidOut.size(); ++i) {
            // Stops at the first difference, because later rounds would start from a tree already
            // wrong. The log holds every change since the first round, as the cause may lie in an
            // earlier one.
            ASSERT_TRUE(laidOut[i].Near(everything[i]))
                << "element " << Alive()[i]->Object().Name() << " after: " << log.str();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomLayoutChanges, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
