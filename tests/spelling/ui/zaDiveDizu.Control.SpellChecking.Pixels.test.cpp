// The wave of a misspelt word on the screen of a real editing control, with the Czech
// dictionary checking as the user types.
#include "SpellingControlTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"

#include <QImage>
#include <QRect>

#include <functional>

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// The wave's red, antialiased or not; the text is black on white.
bool IsWave(QRgb APixel) { return qRed(APixel) > qGreen(APixel) + 60 && qRed(APixel) > qBlue(APixel) + 60; }

QRect Where(const QImage& AImage, const std::function<bool(int, int)>& APredicate) {
  QRect result;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x)
      if (APredicate(x, y)) result |= QRect(x, y, 1, 1);
  return result;
}

class SpellingPixelsTest : public TSpellingControlTest {
protected:
  // The document's part of the window, with the caret steady at the text's start: the
  // scroll bars' corner is left to the style.
  QImage Grab() {
    Select(0, 0);
    Control->StopCaretBlinking();
    const QImage window = Control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return window.copy(0, 0, window.width() - ScrollBarRoom, window.height() - ScrollBarRoom);
  }
  static constexpr int ScrollBarRoom = 24;
  // The pixels two grabs of one size do not share.
  static QRect Difference(const QImage& A, const QImage& B) {
    return Where(A, [&](int x, int y) { return A.pixel(x, y) != B.pixel(x, y); });
  }
  void IgnoreTheWordAtTheCaret(int32_t ACaret) {
    Select(ACaret, ACaret);
    Control->InnerControl()->CreateCommand(TzaDiveDizuCommandId::IgnoreMisspelling)->Execute();
    WaitForSpellCheck();
  }
};

}  // namespace

TEST_F(SpellingPixelsTest, TheWaveLiesUnderTheMisspeltWordOnly) {
  // The word last, so that the text before it keeps its place without it.
  Start(u"Tohle je chzba");
  ASSERT_EQ(Marks(), (std::vector<TMark>{{9, 14, TdxSpellingError::seMisspelling}}));
  const QImage marked = Grab();
  IgnoreTheWordAtTheCaret(11);
  ASSERT_TRUE(Marks().empty());
  const QImage plain = Grab();
  Start(u"Tohle je");
  const QRect word = Difference(plain, Grab());

  ASSERT_FALSE(word.isEmpty());
  const QRect wave = Where(marked, [&](int x, int y) { return IsWave(marked.pixel(x, y)); });
  ASSERT_FALSE(wave.isEmpty());
  EXPECT_EQ(Difference(marked, plain), wave) << "the wave is all that the error adds";
  // Along the word, from about its first letter to its last, and below the letters'
  // middle (the word has no descenders), a few pixels high.
  EXPECT_GE(wave.left(), word.left() - 2);
  EXPECT_LE(wave.right(), word.right() + 2);
  EXPECT_GT(wave.width(), word.width() * 3 / 4);
  EXPECT_GT(wave.top(), word.center().y());
  EXPECT_LE(wave.height(), 6);
  EXPECT_FALSE(Where(plain, [&](int x, int y) { return IsWave(plain.pixel(x, y)); }).isValid());
}

}  // namespace velmo::test
