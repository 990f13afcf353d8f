// velmo-painted-page SHOT.png: exits 0 when the screenshot shows a page with text on
// it, else 1 with the reason. The page is the widest band of columns below the ribbon
// that are mostly white, at least 200 pixels wide and high; text is at least 20 dark
// pixels inside it. A blank grey view, an empty page or a window that is gone fail.

#include <QImage>

#include <cstdio>
#include <functional>

namespace {

constexpr int MinPageSide = 200;
constexpr int MinDarkPixels = 20;

bool IsWhite(QRgb AColor) { return (AColor & 0xFFFFFF) == 0xFFFFFF; }
// Darker than the grey around the pages.
bool IsDark(QRgb AColor) { return qGray(AColor) < 96; }

struct TSpan {
  int First = 0;
  int Last = -1;
  int Length() const { return Last - First + 1; }
};

// The longest run of indexes in [AFirst, ALast] that AMostlyWhite holds for.
TSpan LongestSpan(int AFirst, int ALast, const std::function<bool(int)>& AMostlyWhite) {
  TSpan best, current{AFirst, AFirst - 1};
  for (int i = AFirst; i <= ALast; ++i) {
    if (!AMostlyWhite(i)) {
      current = {i + 1, i};
      continue;
    }
    current.Last = i;
    if (current.Length() > best.Length()) best = current;
  }
  return best;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmo-painted-page SHOT.png\n");
    return 2;
  }
  const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (shot.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  // The ribbon and the ruler take the top fifth at most.
  const int top = shot.height() / 5, bottom = shot.height() - 1;
  const auto whiteShare = [&](int AX0, int AX1, int AY0, int AY1) {
    int white = 0;
    for (int y = AY0; y <= AY1; ++y)
      for (int x = AX0; x <= AX1; ++x) white += IsWhite(shot.pixel(x, y));
    return static_cast<double>(white) / ((AX1 - AX0 + 1) * (AY1 - AY0 + 1));
  };
  const TSpan columns =
      LongestSpan(0, shot.width() - 1, [&](int AX) { return whiteShare(AX, AX, top, bottom) > 0.5; });
  const TSpan rows = columns.Length() < MinPageSide ? TSpan{}
                                                    : LongestSpan(top, bottom, [&](int AY) {
                                                        return whiteShare(columns.First, columns.Last, AY, AY) > 0.5;
                                                      });
  if (columns.Length() < MinPageSide || rows.Length() < MinPageSide) {
    std::fprintf(stderr, "no page is painted\n");
    return 1;
  }
  int dark = 0;
  for (int y = rows.First; y <= rows.Last; ++y)
    for (int x = columns.First; x <= columns.Last; ++x) dark += IsDark(shot.pixel(x, y));
  if (dark < MinDarkPixels) {
    std::fprintf(stderr, "the page is empty\n");
    return 1;
  }
  std::printf("a page of %d x %d pixels at (%d, %d) with %d dark pixels\n", columns.Length(), rows.Length(),
              columns.First, rows.First, dark);
  return 0;
}
