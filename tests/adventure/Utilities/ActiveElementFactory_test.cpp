/*
 * Exercises two singleton registries: one turns a tag into a new ActiveElement, the other maps an
 * element's id to a category type and that type to a new renderer. Both outlive a single test, so
 * the fixture resets them before and after, and a registration from one test cannot decide the
 * outcome of the next. The tests register small generator functions, create objects through the
 * registry and check which generator ran, while AssertCapture collects the reported messages.
 * Created elements are deleted by the test; created renderers are handed to an element, which
 * deletes them.
 */
#include <gtest/gtest.h>

#include <string>

#include "AssertCapture.h"
#include "BaseClases/ActiveElementRenderer.h"
#include "BaseClases/AdventureLocation.h"
#include "LocationElements/AnimationElement.h"
#include "LocationElements/Item.h"
#include "Utilities/ActiveElementFactory.h"
#include "Utilities/ActiveElementRendererFactory.h"

namespace {

// The path is relative, so the files are found only when the tests run from the directory that
// contains tests/. File names are appended directly, hence the closing slash.
const std::string kData = "tests/data/adventure/renderers/";

class TestLocation : public AdventureLocation {
 public:
  TestLocation() : AdventureLocation(1) {}
  void loadFromXml(const std::string& fileName) override { loadLocationXml(fileName); }
};

ActiveElement* makeItem(AdventureLocation* owner) { return new Item(owner); }
ActiveElement* makeAnimation(AdventureLocation*) { return new AnimationElement(); }

// A renderer that remembers which generator made it.
class TaggedRenderer : public ActiveElementRenderer {
 public:
  TaggedRenderer(ActiveElement* element, int category)
      : ActiveElementRenderer(element), category(category) {}
  void render(Graphics*) override {}
  void update(int) override {}
  void init(AdventureScreenBase*, const std::string&) override {}
  int category;
};

// The category is a template argument because a generator is called with the element alone. Each
// instantiation is a separate function whose address can be registered.
template <int Category>
ActiveElementRenderer* makeRenderer(ActiveElement* element) {
  return new TaggedRenderer(element, Category);
}

class Factories : public ::testing::Test {
 protected:
  void SetUp() override {
    ActiveElementFactory::getSingleton()->reset();
    ActiveElementRendererFactory::getSingleton()->reset();
  }
  // Resetting again leaves no generator of these tests behind for others in the same program.
  void TearDown() override { SetUp(); }

  // The category of the renderer made for an element with the id; -1 for none.
  int rendererCategoryFor(int elementId) {
    AnimationElement element;
    element.setId(elementId);
    ActiveElementRenderer* renderer =
        ActiveElementRendererFactory::getSingleton()->createRenderer(&element);
    // The unchecked cast holds only while the tests register nothing but makeRenderer
    // instantiations; any other renderer type would make it undefined behaviour.
    const int category = renderer ? static_cast<TaggedRenderer*>(renderer)->category : -1;
    if (renderer) {
      EXPECT_EQ(&element, renderer->getElement());
      EXPECT_FALSE(renderer->isShown());
    }
    // This also runs for a null renderer. The element is destroyed on return and takes the
    // renderer along, so only the copied number leaves this method.
    element.setRenderer(renderer);  // the element deletes it
    return category;
  }
};

}  // namespace

TEST_F(Factories, elementFactoryKeepsTheFirstGeneratorOfATag) {
  ActiveElementFactory* factory = ActiveElementFactory::getSingleton();
  factory->registerGenerator("Item", &makeItem);
  // Capturing starts after the first registration, so the warning can only come from the
  // duplicate.
  AssertCapture reports;
  factory->registerGenerator("Item", &makeAnimation);
  EXPECT_TRUE(reports.contains(
      "ActiveElementFactory - WARNING: Generator index already registered. Ignoring this call."));
  factory->registerGenerator("Animation", nullptr);
  EXPECT_TRUE(reports.contains("ActiveElementFactory - WARNING: Ignoring NULL generator."));
  TestLocation owner;
  ActiveElement* element = factory->create("Item", &owner);
  // makeAnimation would have produced an AnimationElement and a null cast. The assertion also
  // guards the static_cast below.
  ASSERT_NE(nullptr, dynamic_cast<Item*>(element));
  // Shows that create passes the owner on to the generator, since makeItem gives it to the Item.
  EXPECT_EQ(static_cast<ItemListener*>(&owner), static_cast<Item*>(element)->getItemListener());
  delete element;
  // The null generator was dropped, so the tag stays unknown and create returns null instead of
  // calling through it.
  EXPECT_EQ(nullptr, factory->create("Animation", &owner));
}

TEST_F(Factories, elementFactoryCreateChecksItsArguments) {
  ActiveElementFactory* factory = ActiveElementFactory::getSingleton();
  factory->registerGenerator("Item", &makeItem);
  TestLocation owner;
  {
    AssertCapture reports;
    EXPECT_EQ(nullptr, factory->create("ActionList", &owner));
    EXPECT_EQ(0, reports.count()) << "an unknown tag is skipped silently";
  }
  {
    AssertCapture reports;
    EXPECT_EQ(nullptr, factory->create("", &owner));
    EXPECT_TRUE(reports.contains(
        "ActiveElementFactory - ERROR: Generator String is can not be empty string."));
  }
  {
    AssertCapture reports;
    EXPECT_EQ(nullptr, factory->create("Item", nullptr));
    EXPECT_TRUE(reports.contains("ActiveElementFactory - ERROR: AdventureLocation pointer is NULL."));
  }
}

TEST_F(Factories, elementFactoryAcceptsAnEmptyTagForRegistration) {
  AssertCapture reports;
  ActiveElementFactory::getSingleton()->registerGenerator("", &makeItem);
  EXPECT_EQ(0, reports.count());
  EXPECT_TRUE(ActiveElementFactory::getSingleton()->hasGenerator(""));
}

TEST_F(Factories, resetForgetsEveryRegistration) {
  ActiveElementFactory::getSingleton()->registerGenerator("Item", &makeItem);
  ActiveElementFactory::getSingleton()->reset();
  EXPECT_FALSE(ActiveElementFactory::getSingleton()->hasGenerator("Item"));
  EXPECT_EQ(ActiveElementFactory::getSingleton(), ActiveElementFactory::getSingleton());
}

// Two lookups follow each other: the loaded file maps the id to a type, then the type picks the
// generator. A result of 4 for id 10 therefore confirms both steps.
TEST_F(Factories, rendererIsChosenByTheElementsCategoryType) {
  ActiveElementRendererFactory* factory = ActiveElementRendererFactory::getSingleton();
  factory->loadCategories(kData + "Categories.xml");
  factory->registerGenerator(0, &makeRenderer<0>);
  factory->registerGenerator(2, &makeRenderer<2>);
  factory->registerGenerator(4, &makeRenderer<4>);
  factory->registerGenerator(6, &makeRenderer<6>);
  factory->registerGenerator(7, &makeRenderer<7>);
  EXPECT_EQ(4, rendererCategoryFor(10));
  EXPECT_EQ(6, rendererCategoryFor(11)) << "the later entry wins";
  EXPECT_EQ(0, rendererCategoryFor(12)) << "only Element children count";
  EXPECT_EQ(0, rendererCategoryFor(500)) << "unlisted ids get type 0";
  EXPECT_EQ(2, rendererCategoryFor(-1)) << "an entry without id lands under -1";
  AssertCapture reports;
  // Unlisted ids get type 0, which has a generator, so id 13 must be listed with a type that has
  // none. The renderer is then null, which the helper returns as -1.
  EXPECT_EQ(-1, rendererCategoryFor(13));
  EXPECT_TRUE(reports.contains("ERROR: No generator for selected category type."));
}

TEST_F(Factories, rendererFactoryRegistrationRules) {
  ActiveElementRendererFactory* factory = ActiveElementRendererFactory::getSingleton();
  AssertCapture reports;
  // The null generator must not occupy index 0: the next registration there succeeds and only the
  // one after it is refused.
  factory->registerGenerator(0, nullptr);
  EXPECT_TRUE(reports.contains("WARNING: Ignoring NULL generator."));
  factory->registerGenerator(0, &makeRenderer<0>);
  factory->registerGenerator(0, &makeRenderer<3>);
  EXPECT_TRUE(reports.contains("WARNING: Generator index already registered. Ignoring this call."));
  // No file is loaded in this test, so id 1 gets type 0. A result of 0 rather than 3 shows that
  // the first generator was kept.
  EXPECT_EQ(0, rendererCategoryFor(1));
  reports.clear();
  EXPECT_EQ(nullptr, factory->createRenderer(nullptr));
  EXPECT_TRUE(reports.contains("ERROR: active element is 0."));
}

// Loading adds to the map instead of replacing it, so id 10 still has type 4 after the second
// file. The two failing loads are reported with different messages, and both ids are asked again
// to show that neither load changed an entry.
TEST_F(Factories, categoriesFilesMergeAndBadFilesLeaveTheMap) {
  ActiveElementRendererFactory* factory = ActiveElementRendererFactory::getSingleton();
  factory->loadCategories(kData + "Categories.xml");
  factory->loadCategories(kData + "More.xml");
  EXPECT_EQ(4, factory->getCategoryType(10));
  EXPECT_EQ(1, factory->getCategoryType(20));
  AssertCapture reports;
  factory->loadCategories(kData + "WrongRoot.xml");
  EXPECT_TRUE(reports.contains("ERROR: Unable to load elementCategoriesXmlFile."));
  factory->loadCategories(kData + "Missing.xml");
  EXPECT_TRUE(reports.contains("ERROR: Unable to load xmlFileName."));
  EXPECT_EQ(1, factory->getCategoryType(20));
  EXPECT_EQ(4, factory->getCategoryType(10));
}

TEST_F(Factories, settingARendererDeletesThePreviousOne) {
  ActiveElementRendererFactory* factory = ActiveElementRendererFactory::getSingleton();
  factory->registerGenerator(0, &makeRenderer<0>);
  AnimationElement element;
  element.setRenderer(factory->createRenderer(&element));
  element.setRenderer(factory->createRenderer(&element));  // ASan sees a leak otherwise
  // Setting the renderer that is already held must keep it. Deleting the previous one without
  // comparing would leave a dangling pointer, which the element would delete again in its
  // destructor.
  element.setRenderer(element.getRenderer());
  EXPECT_NE(nullptr, element.getRenderer());
}
