// The loaded module with its marker panel open, and a way into its modal
// About panel: the test's code runs inside the modal loop.  The toolkit's
// drawing table and addControl are wrapped so that the test sees every text,
// box and pixel the module draws and every control it adds; each call still
// reaches the toolkit.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "key_codes.h"
#include "panel_services.h"
#include "support/attributes.h"
#include "support/panel_module_host.h"

struct DrawnText {
  std::string text;
  int32_t colour;
  int32_t x;
  int32_t y;
};

struct DrawnBox {
  int32_t red, green, blue, x, y, width, height;
};

struct AddedControl {
  std::string kind;
  std::string label;
  ControlDescriptor descriptor;
  PanelControl *control;
};

class AboutTest : public ::testing::Test {
 protected:
  PanelModuleHost mh;
  PanelId markerPanel = nullptr;
  std::vector<DrawnText> texts;
  std::vector<DrawnBox> boxes;
  long pixels = 0;
  std::vector<AddedControl> added;

  void SetUp() override {
    ASSERT_TRUE(mh.loaded);
    mh.run("RX-D_TallyMarkerProperties");
    mh.settle();
    markerPanel = mh.toolkit.findPanel("TallyMarker");
    ASSERT_NE(markerPanel, nullptr);
    current = this;
    PanelServices *services = mh.toolkit.services();
    originalDraw = services->drawFuncs;
    realDraw = *originalDraw;
    realAddControl = services->addControl;
    recordingDraw = realDraw;
    recordingDraw.putPixelRGB = [](PanelId panel, int32_t r, int32_t g, int32_t b, int32_t x,
                                   int32_t y) {
      ++current->pixels;
      current->realDraw.putPixelRGB(panel, r, g, b, x, y);
    };
    recordingDraw.fillBoxRGB = [](PanelId panel, int32_t r, int32_t g, int32_t b, int32_t x,
                                  int32_t y, int32_t w, int32_t h) {
      current->boxes.push_back({r, g, b, x, y, w, h});
      current->realDraw.fillBoxRGB(panel, r, g, b, x, y, w, h);
    };
    recordingDraw.writeText = [](PanelId panel, const char *text, int32_t colour, int32_t x,
                                 int32_t y) {
      current->texts.push_back({text, colour, x, y});
      current->realDraw.writeText(panel, text, colour, x, y);
    };
    services->drawFuncs = &recordingDraw;
    services->addControl = [](PanelId panel, const char *kind, const ControlDescriptor *descriptor,
                              const char *label) {
      PanelControl *control = current->realAddControl(panel, kind, descriptor, label);
      current->added.push_back({kind, label, *descriptor, control});
      return control;
    };
  }

  void TearDown() override {
    PanelServices *services = mh.toolkit.services();
    services->drawFuncs = originalDraw;
    services->addControl = realAddControl;
    mh.toolkit.modalLoop = nullptr;
    current = nullptr;
  }

  // Opens the About panel with the About button (or F1) and runs `inside`
  // while it is on screen; returns once the module has closed it.
  void withAbout(const std::function<void(PanelId about)> &inside, bool byKey = false) {
    bool ran = false;
    mh.toolkit.modalLoop = [&](PanelId about) {
      ran = true;
      inside(about);
    };
    if (byKey) {
      mh.toolkit.keyDown(markerPanel, KEY_F1);
      mh.toolkit.keyUp(markerPanel, KEY_F1);
    } else {
      ASSERT_TRUE(mh.toolkit.click(markerPanel, "About"));
    }
    mh.settle();
    mh.toolkit.modalLoop = nullptr;
    EXPECT_TRUE(ran) << "the About panel ran modally";
  }

  void press(PanelId panel, int32_t key) {
    mh.toolkit.keyDown(panel, key);
    mh.toolkit.keyUp(panel, key);
  }

  int32_t panelAttr(PanelId panel, int32_t attribute) {
    return readPanelAttr(mh.toolkit.services(), panel, attribute);
  }

  static int32_t controlAttr(PanelControl *control, int32_t attribute) {
    return readControlAttr(control, attribute);
  }

  static void *controlUserData(PanelControl *control) {
    ControlValue value{};
    value.kind = VALUE_POINTER;
    control->get(control, CONTROL_ATTR_USER_DATA, &value);
    return value.value.pointer;
  }

  const AddedControl *addedKind(const std::string &kind) const {
    for (const AddedControl &control : added)
      if (control.kind == kind) return &control;
    return nullptr;
  }

  // Repaints the panel and keeps only what that repaint drew.
  void redraw(PanelId panel) {
    texts.clear();
    boxes.clear();
    pixels = 0;
    mh.toolkit.services()->drawPanel(panel, DRAW_REFRESH);
  }

  int32_t lineHeight() { return realDraw.screenMetrics()->lineHeight; }

 private:
  static inline AboutTest *current = nullptr;
  DrawFuncs *originalDraw = nullptr;
  DrawFuncs realDraw{};
  DrawFuncs recordingDraw{};
  decltype(PanelServices::addControl) realAddControl = nullptr;
};
