/*
 * Checks that the screen object passes on the drag distance and vertical DPI of the running Qt
 * application, so the expected values come from Qt itself.
 */
#include "platform/qt/Qt.Screen.h"

#include "QtTestApplication.h"

#include <QScreen>
#include <QStyleHints>

#include <gtest/gtest.h>

namespace {

TEST(QtScreen, TheDragDistanceAndDpiAreTheApplicationsOwn) {
  velmo::test::QtTestApplication();
  const TdxQtScreen screen;
  EXPECT_EQ(screen.StartDragDistance(), QGuiApplication::styleHints()->startDragDistance());
  EXPECT_GT(screen.StartDragDistance(), 0);
  EXPECT_EQ(screen.LogicalDpiY(), static_cast<float>(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
}

}  // namespace
