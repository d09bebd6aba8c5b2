// The toolkit's tables as a module calls them while memory runs out: no
// exception comes out of any slot, and the slots that make something give
// none.  Memory is made to run out by this program's own operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "panel_services.h"
#include "toolkit.h"

namespace {

// The tests make the global operator new throw std::bad_alloc while a flag is set, and
// withoutMemory sets that flag only for the length of one call into the toolkit's tables. The
// first test makes each creating call once without memory and once with it, then puts the
// resulting panel and field through the other slots without memory. The second leaves the flag
// clear and throws from the modal loop instead. The flag covers the whole program, so GoogleTest's
// own allocations through new would fail too while it is set.
bool memoryRunsOut = false;

void *allocate(std::size_t size) {
  if (memoryRunsOut) throw std::bad_alloc();
  // malloc(0) may return null, which would look like a failure here, so a request for 0 bytes asks
  // for 1.
  if (void *memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

// Runs the call with memory running out, and gives what it gives.
template <typename Call>
auto withoutMemory(Call call) {
  struct Scope {
    Scope() { memoryRunsOut = true; }
    // The destructor clears the flag even when the call throws, so that GoogleTest has memory to
    // report the failure.
    ~Scope() { memoryRunsOut = false; }
  } scope;
  return call();
}

}  // namespace

void *operator new(std::size_t size) {
  return allocate(size);
}
void *operator new[](std::size_t size) {
  return allocate(size);
}
void operator delete(void *memory) noexcept {
  std::free(memory);
}
void operator delete(void *memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void *memory) noexcept {
  std::free(memory);
}
void operator delete[](void *memory, std::size_t) noexcept {
  std::free(memory);
}

namespace {

TEST(ToolkitBoundary, NoSlotLetsAnExceptionOutWhenMemoryRunsOut) {
  tallytoolkit::Toolkit toolkit;
  PanelServices *services = toolkit.services();
  PanelId none = nullptr;
  // If the call did throw, none would keep its null and the next check would still pass; only
  // EXPECT_NO_THROW tells the two apart.
  EXPECT_NO_THROW(none = withoutMemory([&] { return services->createPanel("Title", services); }));
  EXPECT_EQ(none, nullptr);
  PanelId panel = services->createPanel("Title", services);
  ASSERT_NE(panel, nullptr);
  ControlDescriptor descriptor{};
  descriptor.kind = DESCRIPTOR_EDIT;
  descriptor.words.edit.widthInCharacters = 12;
  PanelControl *noControl = nullptr;
  EXPECT_NO_THROW(noControl = withoutMemory([&] {
                    return services->addControl(panel, "EditControl", &descriptor, "Name");
                  }));
  EXPECT_EQ(noControl, nullptr);
  PanelControl *field = services->addControl(panel, "EditControl", &descriptor, "Name");
  ASSERT_NE(field, nullptr);
  services->openPanel(panel, 0);

  // The text is an array and not a literal because the get below may write into the same buffer
  // that the set read from.
  char text[] = "a name long enough to need memory of its own, surely";
  ControlValue value{};
  value.kind = VALUE_TEXT;
  value.value.text.buffer = text;
  value.value.text.bufferSize = sizeof text;
  const DrawFuncs *draw = services->drawFuncs;
  int32_t width = 0;
  EXPECT_NO_THROW(withoutMemory([&] {
    field->set(field, CONTROL_ATTR_VALUE, &value);
    field->get(field, CONTROL_ATTR_VALUE, &value);
    field->draw(field, DRAW_RENDER);
    services->openPanel(panel, PANEL_FLAG_KEYS);
    services->drawPanel(panel, DRAW_REFRESH);
    services->setPanelAttr(panel, PANEL_ATTR_WIDTH, &width);
    services->getPanelAttr(panel, PANEL_ATTR_WIDTH, &width);
    draw->writeText(panel, "Tally Marker, a text to draw", 0, 4, 4);
    width = draw->measureText(panel, "Tally Marker, a text to measure");
    draw->fillBoxRGB(panel, 1, 2, 3, 0, 0, 10, 10);
    draw->strokeLine(panel, 0, 0, 0, 10, 10);
    draw->putPixelRGB(panel, 1, 2, 3, 5, 5);
    services->handlePanel(panel, PANEL_HANDLE_POLL);
    services->closePanel(panel);
    services->destroyPanel(panel);
    return 0;
  }));
  services->destroyPanel(panel);
}

TEST(ToolkitBoundary, AModalLoopThatFailsEndsHandlePanelWithoutAnException) {
  tallytoolkit::Toolkit toolkit;
  toolkit.modalLoop = [](PanelId) { throw std::bad_alloc(); };
  PanelServices *services = toolkit.services();
  PanelId panel = services->createPanel("Modal", services);
  services->openPanel(panel, PANEL_FLAG_KEYS);
  // The exception must end inside handlePanel, which then gives 0 as its result.
  EXPECT_NO_THROW(EXPECT_EQ(services->handlePanel(panel, PANEL_HANDLE_MODAL), 0));
  services->destroyPanel(panel);
}

}  // namespace
