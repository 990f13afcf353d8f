/*
 * Fills the paper-size and page-margins galleries from two fixed tables and links their items to
 * the bound control. An item's number is the paper kind or the row of the margins table, and the
 * same number finds the item again, tells which one to highlight and is handed back on a click.
 * Binding a control creates the command through which its values are read and written, so before
 * that there is nothing to highlight and a click does nothing. Item texts depend on the language
 * and on the control's unit; a language change rewrites them at once, a unit change at the next
 * request for the value.
 */
#include "control/ui/zaDiveDizu.Control.GalleryActions.h"

#include "commands/zaDiveDizu.Commands.Strs.h"
#include "control/zaDiveDizu.Control.GalleryCommands.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"

#include <QWidget>

#include <array>
#include <typeinfo>
#include <optional>

namespace {

// Caption points to the resource string rather than to its text, so each GetResString call can
// return the text of the current language.
struct TPaperItem {
  TzaDiveDizuPaperKind Kind;
  const TdxResourceString* Caption;
  std::u16string_view ImageName;
  int32_t Width;  // tenths of a millimetre
  int32_t Height;
};

// Stands in for a picture in rows that have none of their own.
constexpr std::u16string_view EmptySpaceImage = u"Miscellaneous\\EmptySpace.png";

// The order here is the order in which items are added. The array size must equal the number of
// rows: a missing row would be zero-filled, and its null Caption would be dereferenced when the
// gallery is populated.
const std::array<TPaperItem, 10> PaperItems{{
    {TzaDiveDizuPaperKind::Letter, &szaDiveDizuPaperKindLetter, u"Pages\\PaperKind_Letter.png", 2159, 2794},
    {TzaDiveDizuPaperKind::Tabloid, &szaDiveDizuPaperKindTabloid, u"Pages\\PaperKind_Tabloid.png", 2794, 4318},
    {TzaDiveDizuPaperKind::Legal, &szaDiveDizuPaperKindLegal, u"Pages\\PaperKind_Legal.png", 2159, 3556},
    {TzaDiveDizuPaperKind::Statement, &szaDiveDizuPaperKindStatement, EmptySpaceImage, 1397, 2159},
    {TzaDiveDizuPaperKind::Executive, &szaDiveDizuPaperKindExecutive, u"Pages\\PaperKind_Executive.png", 1842, 2667},
    {TzaDiveDizuPaperKind::A3, &szaDiveDizuPaperKindA3, u"Pages\\PaperKind_A3.png", 2970, 4200},
    {TzaDiveDizuPaperKind::A4, &szaDiveDizuPaperKindA4, u"Pages\\PaperKind_A4.png", 2100, 2970},
    {TzaDiveDizuPaperKind::A5, &szaDiveDizuPaperKindA5, u"Pages\\PaperKind_A5.png", 1480, 2100},
    {TzaDiveDizuPaperKind::B4, &szaDiveDizuPaperKindB4, EmptySpaceImage, 2500, 3540},
    {TzaDiveDizuPaperKind::B5, &szaDiveDizuPaperKindB5, EmptySpaceImage, 1820, 2570},
}};

// Returns null for a kind without a row, such as Custom. The pointer refers to the static table,
// so callers don't own it.
const TPaperItem* FindPaperItem(TzaDiveDizuPaperKind AKind) {
  for (const TPaperItem& item : PaperItems)
    if (item.Kind == AKind) return &item;
  return nullptr;
}

struct TMarginsPreset {
  const TdxResourceString* Caption;
  float Top, Bottom, Left, Right;  // inches
  std::u16string_view ImageName;
};

// The row number is the item's value, so moving a row changes what that value means to GetValue
// and SetValue. No two rows hold the same four margins, so a page matches one preset at most.
const std::array<TMarginsPreset, 4> MarginsPresets{{
    {&szaDiveDizuCommandPageMarginsGalleryNormalMarginsCaption, 0.79f, 0.79f, 1.18f, 0.59f, u"Pages\\PageMarginsNormal.png"},
    {&szaDiveDizuCommandPageMarginsGalleryNarrowMarginsCaption, 0.5f, 0.5f, 0.5f, 0.5f, u"Pages\\PageMarginsNarrow.png"},
    {&szaDiveDizuCommandPageMarginsGalleryModerateMarginsCaption, 1.0f, 1.0f, 0.75f, 0.75f,
     u"Pages\\PageMarginsNormal.png"},
    {&szaDiveDizuCommandPageMarginsGalleryWideMarginsCaption, 1.0f, 1.0f, 2.0f, 2.0f, u"Pages\\PageMarginsWide.png"},
}};

}  // namespace

// ---- TzaDiveDizuControlCustomGalleryAction ----

TzaDiveDizuControlCustomGalleryAction::TzaDiveDizuControlCustomGalleryAction(std::string_view AName, QObject* AOwner)
    : TzaDiveDizuControlAction(AName, AOwner) {
  TdxLocalizerListeners::Add(this);
}

TzaDiveDizuControlCustomGalleryAction::~TzaDiveDizuControlCustomGalleryAction() { TdxLocalizerListeners::Remove(this); }

void TzaDiveDizuControlCustomGalleryAction::PopulateGalleryInfo(IdxActionGalleryInfo& AInfo) {
  TdxCustomGalleryGroups* groups = AInfo.GetGroups();
  // Without a groups collection the action ends up with no group, and later text updates then find
  // no items and change nothing.
  FGalleryGroup = groups ? groups->Add() : nullptr;
}

// Captions and descriptions both hold localized words, so they are rewritten in place; the items
// and their values stay.
void TzaDiveDizuControlCustomGalleryAction::TranslationChanged() {
  BeginUpdate();
  UpdateGalleryContentResourceStrings();
  CancelUpdate();
}

void TzaDiveDizuControlCustomGalleryAction::UpdateTarget(QObject* ATarget) {
  auto* target = dynamic_cast<TdxCustomDiveDizuControl*>(ATarget);
  // This has to be worked out before the inherited call rebinds the action, while
  // GetDiveDizuControl still gives the old control. A target that is null or of another kind
  // leaves the commands as they are.
  const bool controlChanged = target && target != GetDiveDizuControl();
  if (controlChanged) {
    // The old command belongs to the old control; drop it before the control may go.
    DestroyGalleryCommands();
    // Otherwise the later destruction of the previous control would drop the command made for the
    // new one.
    QObject::disconnect(FControlDestroyed);
    FControlDestroyed = QObject::connect(target, &QObject::destroyed, this, [this] { DestroyGalleryCommands(); });
  }
  TzaDiveDizuControlAction::UpdateTarget(ATarget);
  // Creation comes after the inherited call because CreateGalleryCommands builds the command for
  // whatever GetDiveDizuControl returns.
  if (controlChanged) CreateGalleryCommands();
}

void TzaDiveDizuControlCustomGalleryAction::Assign(const TzaDiveDizuControlCustomGalleryAction& ASource) {
  // Compares the exact run-time classes, so a source of any other class is ignored. Afterwards
  // both actions refer to the same group; it is not copied.
  if (typeid(ASource) == typeid(*this)) FGalleryGroup = ASource.FGalleryGroup;
}

QString TzaDiveDizuControlCustomGalleryAction::StoredGalleryGroupName() const {
  return FGalleryGroup ? FGalleryGroup->objectName() : QString();
}

void TzaDiveDizuControlCustomGalleryAction::LoadGalleryGroup(const QString& AName) {
  // Cleared first because the search can throw; the action is then left without a group instead of
  // keeping the previous one.
  FGalleryGroup = nullptr;
  FGalleryGroup = FindGalleryGroup(AName);
}

// Searches the direct children of each owner, starting with the action's parent. The first owner
// that is not a widget is still searched, then the climb ends. The lookup is by name alone, so an
// object of another class with that name raises the error instead of being passed over.
TdxCustomGalleryGroup* TzaDiveDizuControlCustomGalleryAction::FindGalleryGroup(const QString& AName) const {
  for (QObject* owner = parent(); owner; owner = owner->parent()) {
    if (QObject* found = owner->findChild<QObject*>(AName, Qt::FindDirectChildrenOnly)) {
      auto* group = dynamic_cast<TdxCustomGalleryGroup*>(found);
      if (!group) throw EPlatformInvalidCast();
      return group;
    }
    if (!owner->isWidgetType()) break;
  }
  return nullptr;
}

TdxCustomGalleryItem* TzaDiveDizuControlCustomGalleryAction::FindGalleryGroupItem(TdxCustomGalleryGroup* AGroup,
                                                                                 const QVariant& AActionIndex) {
  return AGroup ? AGroup->FindItem(AActionIndex) : nullptr;
}

TzaDiveDizuDocumentUnit TzaDiveDizuControlCustomGalleryAction::GetDiveDizuMeasurementUnit() const {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  if (!control) return TzaDiveDizuDocumentUnit::Inch;
  const TzaDiveDizuDocumentUnit unit = control->InnerControl()->GetMeasurementUnit();
  return unit == TzaDiveDizuDocumentUnit::Document ? TzaDiveDizuDocumentUnit::Inch : unit;
}

// Both GetValue methods call this, so a new unit reaches the descriptions when the highlighted
// value is next requested. The remembered unit starts as Document, so a control set to millimetres
// gets its texts rewritten on the first call; that corrects descriptions made in inches before a
// control was bound.
void TzaDiveDizuControlCustomGalleryAction::CheckMeasurementUnit() {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  if (!control) return;
  const TzaDiveDizuDocumentUnit unit = control->InnerControl()->GetMeasurementUnit();
  if (unit == FLastMeasurementUnit) return;
  UpdateGalleryContentResourceStrings();
  FLastMeasurementUnit = unit;
}

// ---- TzaDiveDizuControlPaperSizeGallery ----

TzaDiveDizuControlPaperSizeGallery::TzaDiveDizuControlPaperSizeGallery(QObject* AOwner)
    : TzaDiveDizuControlCommandGalleryAction("TzaDiveDizuControlPaperSizeGallery", AOwner) {}

// Defined here because destroying the held command needs its complete type, which the header only
// forward-declares.
TzaDiveDizuControlPaperSizeGallery::~TzaDiveDizuControlPaperSizeGallery() = default;

TdxString TzaDiveDizuControlPaperSizeGallery::GetPaperDescription(TzaDiveDizuPaperKind APaperKind) const {
  const TPaperItem* item = FindPaperItem(APaperKind);
  if (!item) return {};
  const TzaDiveDizuDocumentUnit unit = GetDiveDizuMeasurementUnit();
  const TdxString abbreviation = TdxUnitAbbreviationDictionary::GetUnitAbbreviation(unit);
  const auto convert = [unit](int32_t ATenths) {
    // The tenths are converted as if they were whole millimetres and the result is divided by 10.
    // Letter in inches: 2159 becomes 85, then 8.5; 2794 becomes 110, then 11.
    return static_cast<double>(ConvertValue(static_cast<float>(ATenths), TzaDiveDizuDocumentUnit::Millimeter, unit)) / 10;
  };
  return Format(u"%f %s x %f %s", {convert(item->Width), abbreviation, convert(item->Height), abbreviation});
}

void TzaDiveDizuControlPaperSizeGallery::PopulateGalleryInfo(IdxActionGalleryInfo& AInfo) {
  TzaDiveDizuControlCustomGalleryAction::PopulateGalleryInfo(AInfo);
  for (const TPaperItem& item : PaperItems)
    AInfo.AddItem(static_cast<int32_t>(item.Kind), GetResString(*item.Caption), GetPaperDescription(item.Kind),
                  TdxString(item.ImageName));
}

QVariant TzaDiveDizuControlPaperSizeGallery::GetValue() {
  QVariant result;
  if (TdxProcessPaperSizeGalleryCommand* command = Command()) {
    const TzaDiveDizuPaperKind kind = command->GetPaperKind();
    // A custom size has no item, so the result stays null and nothing is highlighted.
    if (kind != TzaDiveDizuPaperKind::Custom) result = static_cast<int32_t>(kind);
  }
  CheckMeasurementUnit();
  return result;
}

void TzaDiveDizuControlPaperSizeGallery::SetValue(const QVariant& AValue) {
  if (TdxProcessPaperSizeGalleryCommand* command = Command())
    command->SetPaperKind(static_cast<TzaDiveDizuPaperKind>(AValue.toInt()));
}

void TzaDiveDizuControlPaperSizeGallery::UpdateGalleryContentResourceStrings() {
  for (const TPaperItem& paper : PaperItems) {
    TdxCustomGalleryItem* item = FindGalleryGroupItem(GalleryGroup(), static_cast<int32_t>(paper.Kind));
    // The group may be absent or may lack this kind; such rows are skipped.
    if (!item) continue;
    item->Caption = GetResString(*paper.Caption);
    item->Description = GetPaperDescription(paper.Kind);
  }
}

// ---- TzaDiveDizuControlPageMarginsGallery ----

TzaDiveDizuControlPageMarginsGallery::TzaDiveDizuControlPageMarginsGallery(QObject* AOwner)
    : TzaDiveDizuControlCommandGalleryAction("TzaDiveDizuControlPageMarginsGallery", AOwner) {}

TzaDiveDizuControlPageMarginsGallery::~TzaDiveDizuControlPageMarginsGallery() = default;

TdxString TzaDiveDizuControlPageMarginsGallery::GetMarginsDescription(int32_t APreset) const {
  // An index outside 0 to 3 throws std::out_of_range; a negative one turns into a huge size_t and
  // throws as well.
  const TMarginsPreset& preset = MarginsPresets.at(static_cast<size_t>(APreset));
  const TzaDiveDizuDocumentUnit unit = GetDiveDizuMeasurementUnit();
  const TdxString abbreviation = TdxUnitAbbreviationDictionary::GetUnitAbbreviation(unit);
  // The table is in inches, so with millimetres the Normal preset reads 20.07 for top and bottom,
  // 29.97 for left and 14.99 for right.
  const auto convert = [unit](float AInches) {
    return static_cast<double>(ConvertValue(AInches, TzaDiveDizuDocumentUnit::Inch, unit));
  };
  const auto line = [&](const TdxResourceString& AFirst, float AFirstValue, const TdxResourceString& ASecond,
                        float ASecondValue) {
    return Format(u"%s:\t%2.2f %s\t%s:\t%2.2f %s", {GetResString(AFirst), convert(AFirstValue), abbreviation,
                                                     GetResString(ASecond), convert(ASecondValue), abbreviation});
  };
  return line(szaDiveDizuCommandPageMarginsGalleryTopPartCaption, preset.Top,
              szaDiveDizuCommandPageMarginsGalleryBottomPartCaption, preset.Bottom) +
         u"\r\n" +
         line(szaDiveDizuCommandPageMarginsGalleryLeftPartCaption, preset.Left,
              szaDiveDizuCommandPageMarginsGalleryRightPartCaption, preset.Right);
}

void TzaDiveDizuControlPageMarginsGallery::PopulateGalleryInfo(IdxActionGalleryInfo& AInfo) {
  TzaDiveDizuControlCustomGalleryAction::PopulateGalleryInfo(AInfo);
  for (int32_t i = 0; i < static_cast<int32_t>(MarginsPresets.size()); ++i)
    AInfo.AddItem(i, GetResString(*MarginsPresets[i].Caption), GetMarginsDescription(i),
                  TdxString(MarginsPresets[i].ImageName));
}

QVariant TzaDiveDizuControlPageMarginsGallery::GetValue() {
  QVariant result;
  if (TdxProcessPageMarginsGalleryCommand* command = Command()) {
    // No preset has a zero margin, so these starting values cannot match a row by themselves.
    float top = 0, bottom = 0, left = 0, right = 0;
    command->GetPageMargins(top, bottom, left, right);
    for (int32_t i = 0; i < static_cast<int32_t>(MarginsPresets.size()); ++i) {
      const TMarginsPreset& preset = MarginsPresets[i];
      // The floats are compared exactly, so all four must equal the table's values. Margins of 0.5
      // on every side give 1, the Narrow row; changing just one to 0.6 matches no row and leaves
      // the result null.
      if (preset.Top == top && preset.Bottom == bottom && preset.Left == left && preset.Right == right) {
        result = i;
        break;
      }
    }
  }
  CheckMeasurementUnit();
  return result;
}

void TzaDiveDizuControlPageMarginsGallery::SetValue(const QVariant& AValue) {
  TdxProcessPageMarginsGalleryCommand* command = Command();
  if (!command) return;
  const auto preset = static_cast<uint8_t>(AValue.toInt());
  // Values 0 to 3 pass. A value of -1 has become 255 through the unsigned cast and is dropped
  // here, leaving the page as it was.
  if (preset >= MarginsPresets.size()) return;
  const TMarginsPreset& values = MarginsPresets[preset];
  // The order is top, bottom, left, right, the same as in GetPageMargins, and the values are
  // passed on in inches whatever unit the descriptions show.
  command->SetPageMargins(values.Top, values.Bottom, values.Left, values.Right);
}

void TzaDiveDizuControlPageMarginsGallery::UpdateGalleryContentResourceStrings() {
  for (int32_t i = 0; i < static_cast<int32_t>(MarginsPresets.size()); ++i) {
    // Items are found by row number, the value PopulateGalleryInfo gave them.
    TdxCustomGalleryItem* item = FindGalleryGroupItem(GalleryGroup(), i);
    if (!item) continue;
    item->Caption = GetResString(*MarginsPresets[i].Caption);
    item->Description = GetMarginsDescription(i);
  }
}
