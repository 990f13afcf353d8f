#pragma once

// Underline and strikeout pattern lines: one stateless, shared object per line kind
// that knows its type, the rectangle its line takes inside a run's box and the pen's
// offset in it, and that asks a painter to draw it through the painter operation of
// its own class (double dispatch), so a painter has one routine per line kind.
// Repositories map a type to its shared line.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

class TdxUnderlineSingle;
class TdxUnderlineDotted;
class TdxUnderlineDashed;
class TdxUnderlineDashSmallGap;
class TdxUnderlineDashDotted;
class TdxUnderlineDashDotDotted;
class TdxUnderlineDouble;
class TdxUnderlineHeavyWave;
class TdxUnderlineLongDashed;
class TdxUnderlineThickSingle;
class TdxUnderlineThickDotted;
class TdxUnderlineThickDashed;
class TdxUnderlineThickDashDotted;
class TdxUnderlineThickDashDotDotted;
class TdxUnderlineThickLongDashed;
class TdxUnderlineDoubleWave;
class TdxUnderlineWave;
class TdxStrikeoutSingle;
class TdxStrikeoutDouble;

// The common painter type; a line asks it for the interface of its own kind.
class IdxPatternLinePainter {
public:
  virtual ~IdxPatternLinePainter() = default;
};

class IdxUnderlinePainter : public virtual IdxPatternLinePainter {
public:
  virtual void DrawUnderline(const TdxUnderlineSingle& AUnderline, const TdxRectF& ABounds, TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineDotted& AUnderline, const TdxRectF& ABounds, TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineDashed& AUnderline, const TdxRectF& ABounds, TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineDashSmallGap& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineDashDotted& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineDashDotDotted& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineDouble& AUnderline, const TdxRectF& ABounds, TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineHeavyWave& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineLongDashed& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineThickSingle& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineThickDotted& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineThickDashed& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineThickDashDotted& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineThickDashDotDotted& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineThickLongDashed& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineDoubleWave& AUnderline, const TdxRectF& ABounds,
                             TdxAlphaColor AColor) = 0;
  virtual void DrawUnderline(const TdxUnderlineWave& AUnderline, const TdxRectF& ABounds, TdxAlphaColor AColor) = 0;
};

class IdxStrikeoutPainter : public virtual IdxPatternLinePainter {
public:
  virtual void DrawStrikeout(const TdxStrikeoutSingle& AStrikeout, const TdxRectF& ABounds, TdxAlphaColor AColor) = 0;
  virtual void DrawStrikeout(const TdxStrikeoutDouble& AStrikeout, const TdxRectF& ABounds, TdxAlphaColor AColor) = 0;
};

// A painter that draws both kinds.
class IdxCharacterLinePainter : public IdxUnderlinePainter, public IdxStrikeoutPainter {};

// A line of type T. Rectangles are in integer layout units.
template <class T>
class TdxPatternLine {
public:
  TdxPatternLine() = default;
  TdxPatternLine(const TdxPatternLine&) = delete;
  TdxPatternLine& operator=(const TdxPatternLine&) = delete;
  virtual ~TdxPatternLine() = default;

  virtual T GetId() const = 0;
  // The line's rectangle inside the box ARect for a line AThickness thick.
  virtual TdxRect CalcLineBounds(const TdxRect& ARect, int32_t AThickness) const = 0;
  virtual void Draw(IdxPatternLinePainter& APainter, const TdxRectF& ABounds, TdxAlphaColor AColor) const = 0;
  virtual float CalcLinePenVerticalOffset(const TdxRectF& ALineBounds) const { return ALineBounds.Height() / 2; }
};

// A line kind whose painters implement TPainter: a painter without it draws nothing.
template <class T, class TPainter>
class TdxDispatchingPatternLine : public TdxPatternLine<T> {
public:
  using TPainterInterface = TPainter;

  void Draw(IdxPatternLinePainter& APainter, const TdxRectF& ABounds, TdxAlphaColor AColor) const final {
    if (auto* painter = dynamic_cast<TPainter*>(&APainter)) Draw(*painter, ABounds, AColor);
  }
  virtual void Draw(TPainter& APainter, const TdxRectF& ABounds, TdxAlphaColor AColor) const = 0;
};

class TdxUnderline : public TdxDispatchingPatternLine<TzaDiveDizuUnderlineType, IdxUnderlinePainter> {
public:
  // The shared line that draws nothing; it lives until the end of the process.
  static const TdxUnderline& GetUnderlineNone();

  template <class TLine>
  static void DrawOn(IdxUnderlinePainter& APainter, const TLine& ALine, const TdxRectF& ABounds, TdxAlphaColor AColor) {
    APainter.DrawUnderline(ALine, ABounds, AColor);
  }
};

class TdxStrikeout : public TdxDispatchingPatternLine<TzaDiveDizuStrikeoutType, IdxStrikeoutPainter> {
public:
  template <class TLine>
  static void DrawOn(IdxStrikeoutPainter& APainter, const TLine& ALine, const TdxRectF& ABounds, TdxAlphaColor AColor) {
    APainter.DrawStrikeout(ALine, ABounds, AColor);
  }
};

// The underlines without a line: an empty rectangle, nothing drawn.
class TdxEmptyUnderline : public TdxUnderline {
public:
  using TdxUnderline::Draw;
  TzaDiveDizuUnderlineType GetId() const override { return TzaDiveDizuUnderlineType::None; }
  TdxRect CalcLineBounds(const TdxRect&, int32_t) const override { return {}; }
  void Draw(IdxUnderlinePainter&, const TdxRectF&, TdxAlphaColor) const override {}
};

// Thin: a line AThickness high at the bottom of the box.
class TdxUnderlineThinSize : public TdxUnderline {
public:
  TdxRect CalcLineBounds(const TdxRect& ARect, int32_t AThickness) const override;
};

// Full: the whole box.
class TdxUnderlineFullSize : public TdxUnderline {
public:
  TdxRect CalcLineBounds(const TdxRect& ARect, int32_t AThickness) const override;
};

// Thick: the box less half the thickness at its bottom.
class TdxUnderlineThickSize : public TdxUnderline {
public:
  TdxRect CalcLineBounds(const TdxRect& ARect, int32_t AThickness) const override;
};

// Where a line kind places its pen in its rectangle.
enum class TdxLinePen : uint8_t { Centre = 0, Top = 1 };

// A concrete line: its type, the painter operation of its class TSelf and its pen.
template <class TSelf, class TBase, auto AId, TdxLinePen APen = TdxLinePen::Centre>
class TdxPatternLineOf : public TBase {
public:
  using TBase::Draw;
  decltype(AId) GetId() const override { return AId; }
  void Draw(typename TBase::TPainterInterface& APainter, const TdxRectF& ABounds, TdxAlphaColor AColor) const override {
    TBase::DrawOn(APainter, static_cast<const TSelf&>(*this), ABounds, AColor);
  }
  float CalcLinePenVerticalOffset(const TdxRectF& ALineBounds) const override {
    return APen == TdxLinePen::Top ? 0.0f : TBase::CalcLinePenVerticalOffset(ALineBounds);
  }
};

using TdxUnderlineKind = TzaDiveDizuUnderlineType;

class TdxNoneUnderline final : public TdxEmptyUnderline {};
class TdxUnderlineNone final : public TdxEmptyUnderline {};
class TdxUnderlineSingle final
    : public TdxPatternLineOf<TdxUnderlineSingle, TdxUnderlineThinSize, TdxUnderlineKind::Single> {};
class TdxUnderlineDotted final
    : public TdxPatternLineOf<TdxUnderlineDotted, TdxUnderlineThinSize, TdxUnderlineKind::Dotted> {};
class TdxUnderlineDashed final
    : public TdxPatternLineOf<TdxUnderlineDashed, TdxUnderlineThinSize, TdxUnderlineKind::Dashed> {};
class TdxUnderlineDashSmallGap final
    : public TdxPatternLineOf<TdxUnderlineDashSmallGap, TdxUnderlineThinSize, TdxUnderlineKind::DashSmallGap> {};
class TdxUnderlineDashDotted final
    : public TdxPatternLineOf<TdxUnderlineDashDotted, TdxUnderlineThinSize, TdxUnderlineKind::DashDotted> {};
class TdxUnderlineDashDotDotted final
    : public TdxPatternLineOf<TdxUnderlineDashDotDotted, TdxUnderlineThinSize, TdxUnderlineKind::DashDotDotted> {};
class TdxUnderlineLongDashed final
    : public TdxPatternLineOf<TdxUnderlineLongDashed, TdxUnderlineThinSize, TdxUnderlineKind::LongDashed> {};
class TdxUnderlineDouble final : public TdxPatternLineOf<TdxUnderlineDouble, TdxUnderlineFullSize,
                                                         TdxUnderlineKind::Double, TdxLinePen::Top> {};
class TdxUnderlineHeavyWave final : public TdxPatternLineOf<TdxUnderlineHeavyWave, TdxUnderlineFullSize,
                                                            TdxUnderlineKind::HeavyWave, TdxLinePen::Top> {};
class TdxUnderlineDoubleWave final : public TdxPatternLineOf<TdxUnderlineDoubleWave, TdxUnderlineFullSize,
                                                             TdxUnderlineKind::DoubleWave, TdxLinePen::Top> {};
class TdxUnderlineWave final
    : public TdxPatternLineOf<TdxUnderlineWave, TdxUnderlineFullSize, TdxUnderlineKind::Wave, TdxLinePen::Top> {};
class TdxUnderlineThickSingle final
    : public TdxPatternLineOf<TdxUnderlineThickSingle, TdxUnderlineThickSize, TdxUnderlineKind::ThickSingle> {};
class TdxUnderlineThickDotted final
    : public TdxPatternLineOf<TdxUnderlineThickDotted, TdxUnderlineThickSize, TdxUnderlineKind::ThickDotted> {};
class TdxUnderlineThickDashed final
    : public TdxPatternLineOf<TdxUnderlineThickDashed, TdxUnderlineThickSize, TdxUnderlineKind::ThickDashed> {};
class TdxUnderlineThickDashDotted final
    : public TdxPatternLineOf<TdxUnderlineThickDashDotted, TdxUnderlineThickSize,
                              TdxUnderlineKind::ThickDashDotted> {};
class TdxUnderlineThickDashDotDotted final
    : public TdxPatternLineOf<TdxUnderlineThickDashDotDotted, TdxUnderlineThickSize,
                              TdxUnderlineKind::ThickDashDotDotted> {};
class TdxUnderlineThickLongDashed final
    : public TdxPatternLineOf<TdxUnderlineThickLongDashed, TdxUnderlineThickSize,
                              TdxUnderlineKind::ThickLongDashed> {};

// Single: a line AThickness high from the top of the box.
class TdxStrikeoutSingleSize : public TdxStrikeout {
public:
  TdxRect CalcLineBounds(const TdxRect& ARect, int32_t AThickness) const override;
};

// Double: three thicknesses high, centred on the box's top.
class TdxStrikeoutDoubleSize : public TdxStrikeout {
public:
  TdxRect CalcLineBounds(const TdxRect& ARect, int32_t AThickness) const override;
};

class TdxStrikeoutSingle final
    : public TdxPatternLineOf<TdxStrikeoutSingle, TdxStrikeoutSingleSize, TzaDiveDizuStrikeoutType::Single> {};
class TdxStrikeoutDouble final : public TdxPatternLineOf<TdxStrikeoutDouble, TdxStrikeoutDoubleSize,
                                                         TzaDiveDizuStrikeoutType::Double, TdxLinePen::Top> {};

// A line class, for the tables that name a class per type: its identity and a
// factory of a new line of it.
template <class TLine>
struct TdxPatternLineClass {
  const std::type_info& (*Id)();
  std::unique_ptr<TLine> (*Create)();

  template <class TClass>
  static constexpr TdxPatternLineClass Of() {
    return {[]() -> const std::type_info& { return typeid(TClass); },
            []() -> std::unique_ptr<TLine> { return std::make_unique<TClass>(); }};
  }
};

// The registered lines of one kind, one per class, in registration order. A line
// registered as shared stays its owner's; the others are the repository's.
template <class TLine>
class TdxPatternLineRepository {
public:
  TdxPatternLineRepository() = default;
  TdxPatternLineRepository(const TdxPatternLineRepository&) = delete;
  TdxPatternLineRepository& operator=(const TdxPatternLineRepository&) = delete;
  virtual ~TdxPatternLineRepository() = default;

  // The registered line of exactly class TClass, or null.
  template <class TClass>
  const TClass* GetPatternLineByType() const {
    return static_cast<const TClass*>(Find(typeid(TClass)));
  }
  const TLine* GetPatternLineByType(std::type_index AType) const { return Find(AType); }
  // The registered line of that class, or the first registered line.
  const TLine* GetPatternLineByTypeInternal(std::type_index AType) const {
    const TLine* line = Find(AType);
    return line || FCollection.empty() ? line : FCollection.front();
  }
  // Takes ALine unless a line of its class is registered; then ALine stays the caller's.
  bool RegisterPatternLine(std::unique_ptr<TLine>&& ALine) {
    if (!RegisterSharedPatternLine(*ALine)) return false;
    FOwned.push_back(std::move(ALine));
    return true;
  }
  bool RegisterSharedPatternLine(const TLine& ALine) {
    if (Find(typeid(ALine))) return false;
    FCollection.push_back(&ALine);
    return true;
  }
  // Removes (and releases, when it is the repository's) the line of that class.
  template <class TClass>
  bool UnregisterPatternLine() {
    return Unregister(typeid(TClass));
  }
  bool UnregisterPatternLine(const TLine& ALine) { return Unregister(typeid(ALine)); }
  int32_t GetCount() const { return static_cast<int32_t>(FCollection.size()); }
  const TLine& GetItem(int32_t AIndex) const { return *FCollection.at(AIndex); }

protected:
  void RegisterClasses(const TdxPatternLineClass<TLine>* AClasses, size_t ACount) {
    for (size_t i = 0; i < ACount; ++i) RegisterPatternLine(AClasses[i].Create());
  }

private:
  const TLine* Find(std::type_index AType) const {
    for (const TLine* line : FCollection)
      if (std::type_index(typeid(*line)) == AType) return line;
    return nullptr;
  }
  bool Unregister(std::type_index AType) {
    const TLine* line = Find(AType);
    if (!line) return false;
    std::erase(FCollection, line);
    std::erase_if(FOwned, [line](const std::unique_ptr<TLine>& AOwned) { return AOwned.get() == line; });
    return true;
  }

  std::vector<const TLine*> FCollection;
  std::vector<std::unique_ptr<TLine>> FOwned;
};

// One line of each underline class, in the order of the underline types.
class TdxUnderlineRepository : public TdxPatternLineRepository<TdxUnderline> {
public:
  TdxUnderlineRepository();

  using TdxPatternLineRepository::GetPatternLineByType;
  // A type outside the enumeration raises the argument error.
  const TdxUnderline* GetPatternLineByType(TzaDiveDizuUnderlineType AType) const;
};

class TdxStrikeoutRepository : public TdxPatternLineRepository<TdxStrikeout> {
public:
  TdxStrikeoutRepository();

  using TdxPatternLineRepository::GetPatternLineByType;
  // Single or Double; any other type, None included, raises "Error StrikeoutType".
  const TdxStrikeout* GetPatternLineByType(TzaDiveDizuStrikeoutType AType) const;
};
