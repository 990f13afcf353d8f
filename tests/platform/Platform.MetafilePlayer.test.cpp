/*
 * Plays hand-built metafiles onto a recording device and checks what reached it. Played carries
 * the bytes through Load, a canvas over the device and PlayMetafile, then returns the device for
 * its recorded colours or font size.
 */
#include "platform/Platform.MetafilePlayer.h"

#include "support/MetafileTestSupport.h"
#include "support/RecordingCanvasDevice.h"

#include <gtest/gtest.h>

namespace {

using velmo::test::TEmfBuilder;
using velmo::test::TRecordingDevice;
using velmo::test::TWmfBuilder;

std::shared_ptr<TRecordingDevice> Played(const std::vector<uint8_t>& ABytes) {
  const auto metafile = TdxMetafile::Load(ABytes);
  auto device = std::make_shared<TRecordingDevice>();
  // Data that does not load gives a device nothing was drawn on, so the caller's expectation fails
  // instead of a null being followed.
  if (!metafile) return device;
  TdxGPCanvas canvas(device);
  PlayMetafile(*metafile, canvas, {0, 0, 16, 16});
  return device;
}

// Brushes 0, 1 and 2; 0 and then 1 freed; the next two brushes take 0 and 1 in
// that order, whatever order they were freed in.
TEST(MetafilePlayer, WindowsMetafileObjectsTakeTheLowestFreeIndex) {
  TWmfBuilder wmf;
  // The pen is freed again so that index 0 is open for the first brush.
  wmf.Record(0x020C, {16, 16}).Record(0x02FA, {5, 0, 0, 0, 0}).Record(0x012D, {0}).Record(0x01F0, {0});  // null pen
  const uint16_t colors[][2] = {{0x0011, 0}, {0x0022, 0}, {0x0033, 0}, {0x0044, 0}, {0x0055, 0}};
  for (size_t i = 0; i < 3; ++i) wmf.Record(0x02FC, {0, colors[i][0], colors[i][1], 0});
  wmf.Record(0x01F0, {0}).Record(0x01F0, {1});
  for (size_t i = 3; i < 5; ++i) wmf.Record(0x02FC, {0, colors[i][0], colors[i][1], 0});
  for (uint16_t index : {0, 1, 2}) wmf.Record(0x012D, {index}).Record(0x041B, {8, 8, 0, 0});
  // 0x44 took index 0 and 0x55 index 1, while 0x33 kept 2; the rectangles are filled in index
  // order.
  EXPECT_EQ(Played(wmf.Bytes())->FillColors, (std::vector<uint32_t>{0xFF440000, 0xFF550000, 0xFF330000}));
}

TEST(MetafilePlayer, FontOfTheMostNegativeHeightIsDrawnAtItsMagnitude) {
  const std::vector<uint8_t> emf = TEmfBuilder()
                                       .Record(82, {1, 0x80000000})  // font 1, height -2^31
                                       .Record(37, {1})
                                       .Record(84, {0, 0, 0, 0, 0, 0, 0, 2, 2, 1, 76, 0, 0, 0, 0, 0, 0, u'A'})
                                       .Bytes();
  // The magnitude 2^31 does not fit in a signed 32-bit number, so negating the height as an
  // int32_t would overflow.
  EXPECT_GT(Played(emf)->FontSize, 0);
}

}  // namespace
