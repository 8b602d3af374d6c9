/*
 * Checks the registry that builds game objects from named templates. A template is a name, a
 * folder and a function that fills an empty object, so GetItem can hand out a new, independent
 * instance on each call. The tests cover placement, lookup by name and the errors for unknown or
 * repeated names.
 */
#include "board/content_assistant.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

struct Marker : Component {
  int value = 0;
  bool awakeSawSibling = false;
  void Awake() override;
};
struct Sibling : Component {};
// Defined after Sibling because GetComponent needs the complete type.
void Marker::Awake() {
  awakeSawSibling = GetComponent<Sibling>() != nullptr;
}

class ContentRegistry : public EngineTest {
 protected:
  ContentAssistant* Registry(std::vector<ContentAssistantItem> items) {
    return Make("Content")->AddComponent<ContentAssistant>(std::move(items));
  }
  // Marker is added before Sibling, so an Awake that ran at once would find no sibling and leave
  // awakeSawSibling false.
  static ContentAssistantItem Chip() {
    return {"Chip", "chips", [](GameObject& o) {
              o.transform().localPosition = {1, 2, 0};
              o.AddComponent<Marker>()->value = 7;
              o.AddComponent<Sibling>();
            }};
  }
};

TEST_F(ContentRegistry, InstancesAreFreshAndIndependent) {
  ContentAssistant* registry = Registry({Chip()});
  EXPECT_EQ(ContentAssistant::main, registry);
  EXPECT_NE(scene().Find("Stack"), nullptr);
  auto* a = registry->GetItem<Marker>("Chip");
  auto* b = registry->GetItem<Marker>("Chip");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a, b);
  a->value = 1;
  EXPECT_EQ(b->value, 7);
  EXPECT_EQ(registry->GetItem<Marker>("Chip")->value, 7);
  EXPECT_TRUE(a->awakeSawSibling) << "Awake runs once every component of the template exists";
  // zObj refers to the instance made last, which is also the newest object in the scene.
  EXPECT_EQ(registry->zObj.get(), scene().Objects().back());
}

TEST_F(ContentRegistry, PositionedInstancesLandExactlyThere) {
  ContentAssistant* registry = Registry({Chip()});
  EXPECT_EQ(registry->GetItem("Chip")->transform().position(), (Vector3{1, 2, 0}));
  // The given position replaces the template's own (1, 2, 0) and is not added to it.
  GameObject* placed = registry->GetItem("Chip", {-3.5f, 4.25f, 0}, 90);
  EXPECT_EQ(placed->transform().position(), (Vector3{-3.5f, 4.25f, 0}));
  EXPECT_FLOAT_EQ(placed->transform().rotation(), 90);
  EXPECT_EQ(registry->GetItem<Sibling>("Chip", {0, 0, 0})->gameObject()->name, "Chip");
}

TEST_F(ContentRegistry, UnknownAndDuplicateNamesAreErrors) {
  ContentAssistant* registry = Registry({Chip()});
  try {
    registry->GetItem("NoSuchThing");
    FAIL() << "expected an error";
  } catch (const UnknownTemplate& e) {
    EXPECT_EQ(e.name, "NoSuchThing");
  }
  EXPECT_TRUE(driver.Logged("NoSuchThing"));
  // A repeated name fails when the registry is constructed, before any lookup.
  EXPECT_THROW(Registry({Chip(), Chip()}), std::invalid_argument);
}

TEST_F(ContentRegistry, ANameIsReadOnlyAsFarAsItGoes) {
  ContentAssistant* registry = Registry({Chip()});
  // A name cut out of a longer text: what follows it is no part of it.
  const std::string_view text = "ChipBurst";
  EXPECT_TRUE(registry->Has(text.substr(0, 4)));
  EXPECT_FALSE(registry->Has(text));
  EXPECT_EQ(registry->GetItem(text.substr(0, 4))->name, "Chip");
  // "Chi" is only the start of a known name, and a lookup needs the whole of it.
  EXPECT_THROW(registry->GetItem(text.substr(0, 3)), UnknownTemplate);
}

}  // namespace
