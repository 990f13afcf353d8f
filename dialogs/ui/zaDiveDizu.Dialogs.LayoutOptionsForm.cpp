/*
 * Edits the position, text wrapping and size of a floating or inline object on three tab pages.
 * The constructor builds the pages and connects their signals, InitializeForm sets limits and
 * fills the lists, and UpdateFormCore copies the controller's state into the controls. User edits
 * go the other way at once: the handlers write into the controller, and CloseQuery applies its
 * state when the dialog closes. Handlers, apart from those of the preset and reset buttons, do
 * nothing unless ControlsEventsAttached(), which keeps the form's own updates from being stored as
 * user input. Horizontal and vertical code run in parallel, so a change to one usually needs its
 * twin. Several arrays are matched purely by index: presets, wrap sides and distances.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.LayoutOptionsForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <span>

namespace {

using H = TzaDiveDizuShapeRelativeHorizontalPosition;
using V = TzaDiveDizuShapeRelativeVerticalPosition;
using HA = TzaDiveDizuShapeHorizontalAlignment;
using VA = TzaDiveDizuShapeVerticalAlignment;
using W = TdxFloatingObjectTextWrapType;
using TForm = TdxFloatingObjectLayoutDialogForm;

// Pairs an enumeration value with its resource string. The pointer is resolved in TextOf at the
// time of the call, so the table itself holds no localised text.
template <class E>
struct TText {
  E Value;
  const TdxResourceString* Text;
};

// These text tables are searched by value, so their order does not matter. A value without an
// entry, such as HA::None, yields an empty text.
const TText<HA> HorizontalAlignmentTexts[]{
    {HA::Left, &sdxFloatingObjectLayoutOptionsForm_HorizontalPositionAlignmentLeft},
    {HA::Center, &sdxFloatingObjectLayoutOptionsForm_HorizontalPositionAlignmentCenter},
    {HA::Right, &sdxFloatingObjectLayoutOptionsForm_HorizontalPositionAlignmentRight}};
const TText<H> HorizontalTypeTexts[]{
    {H::Page, &sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypePage},
    {H::Character, &sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeCharacter},
    {H::Column, &sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeColumn},
    {H::Margin, &sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeMargin},
    {H::LeftMargin, &sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeLeftMargin},
    {H::RightMargin, &sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeRightMargin},
    {H::InsideMargin, &sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeInsideMargin},
    {H::OutsideMargin, &sdxFloatingObjectLayoutOptionsForm_HorizontalPositionTypeOutsideMargin}};
const TText<VA> VerticalAlignmentTexts[]{
    {VA::Top, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionAlignmentTop},
    {VA::Center, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionAlignmentCenter},
    {VA::Bottom, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionAlignmentBottom},
    {VA::Inside, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionAlignmentInside},
    {VA::Outside, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionAlignmentOutside}};
const TText<V> VerticalTypeTexts[]{
    {V::Page, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypePage},
    {V::Line, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeLine},
    {V::Paragraph, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeParagraph},
    {V::Margin, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeMargin},
    {V::TopMargin, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeTopMargin},
    {V::BottomMargin, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeBottomMargin},
    {V::InsideMargin, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeInsideMargin},
    {V::OutsideMargin, &sdxFloatingObjectLayoutOptionsForm_VerticalPositionTypeOutsideMargin}};

// The orders of the lists.
const HA HorizontalAlignments[]{HA::Left, HA::Center, HA::Right};
// Inside and Outside are offered for the vertical alignment, while the horizontal list stops at
// three entries.
const VA VerticalAlignments[]{VA::Top, VA::Center, VA::Bottom, VA::Inside, VA::Outside};
// One list serves both the alignment row and the absolute row; the vertical direction needs two.
const H HorizontalFrames[]{H::Margin,     H::Page,        H::Column,       H::Character,
                           H::LeftMargin, H::RightMargin, H::InsideMargin, H::OutsideMargin};
// Paragraph is missing here and present in the absolute list below, which is the one difference
// between the two.
const V VerticalAlignmentFrames[]{V::Margin,       V::Page,         V::Line,         V::TopMargin,
                                  V::BottomMargin, V::InsideMargin, V::OutsideMargin};
const V VerticalAbsoluteFrames[]{V::Margin,       V::Page,         V::Line,          V::TopMargin,
                                 V::BottomMargin, V::InsideMargin, V::OutsideMargin, V::Paragraph};

// Indexed by preset: the order must match Presets, so entry 4 is the behind-text variant and entry
// 5 the in-front one.
const TdxResourceString* const PresetTexts[]{
    &sdxFloatingObjectLayoutFormDialogPresetControlSquare,      &sdxFloatingObjectLayoutFormDialogPresetControlTight,
    &sdxFloatingObjectLayoutFormDialogPresetControlThought,     &sdxFloatingObjectLayoutFormDialogPresetControlTopAndBottom,
    &sdxFloatingObjectLayoutFormDialogPresetControlBehind,      &sdxFloatingObjectLayoutFormDialogPresetControlInFrontOf};
// Position i labels radio i, whose index is cast to TdxFloatingObjectTextWrapSide when clicked, so
// this order must follow that enumeration.
const TdxResourceString* const WrapSideTexts[]{
    &sdxFloatingObjectLayoutFormDialogTextWrapSideBothSides, &sdxFloatingObjectLayoutFormDialogTextWrapSideLeftOnly,
    &sdxFloatingObjectLayoutFormDialogTextWrapSideRightOnly, &sdxFloatingObjectLayoutFormDialogTextWrapSideLargestOnly};
// Top, bottom, left, right: the same order is used by FDistances, by the value array in
// UpdateFormCore and by the targets in DistanceChanged.
const TdxResourceString* const DistanceTexts[]{&sdxFloatingObjectLayoutFormDialogTop, &sdxFloatingObjectLayoutFormDialogBottom,
                                               &sdxFloatingObjectLayoutFormDialogLeft, &sdxFloatingObjectLayoutFormDialogRight};

// The rotation edit runs from minus to plus this value, ten full turns either way.
constexpr int32_t MaxRotationDegrees = 3600;

// Searches the table from the start and returns an empty string when the value has no entry.
template <class E>
TdxString TextOf(std::span<const TText<E>> ATexts, E AValue) {
  for (const TText<E>& text : ATexts)
    if (text.Value == AValue) return GetResString(*text.Text);
  return {};
}

template <class E>
void FillList(QComboBox* AList, std::span<const E> AValues, TdxString (*AText)(E)) {
  // An empty combo box makes its first added item current and signals the change, which the
  // blocker keeps away from the handlers that store choices. Existing items are not cleared, so
  // each list is meant to be filled once.
  const QSignalBlocker blocker(AList);
  // Every item carries its enumeration value as an integer, so the list order is free to differ
  // from the enumeration.
  for (E value : AValues) TzaDiveDizuCustomDialogForm::AddItemValue(AList, AText(value), static_cast<int32_t>(value));
}

template <class E>
void Select(QComboBox* AList, std::optional<E> AValue) {
  // currentIndexChanged also fires for changes made by code; without the blocker, showing a value
  // would run the handlers that store it.
  const QSignalBlocker blocker(AList);
  TzaDiveDizuCustomDialogForm::UpdateSelectedIndex(AList, AValue ? static_cast<int32_t>(*AValue) : -1);
}

// Reads back the value stored with the current item. An empty result means that the list has no
// usable selection, and most callers pass that on to the controller as an absent value.
template <class E>
std::optional<E> Selected(QComboBox* AList) {
  int32_t value = 0;
  if (!TzaDiveDizuCustomDialogForm::TryGetItemValue(AList, value)) return std::nullopt;
  return static_cast<E>(value);
}

QGroupBox* AddGroup(QWidget* APage, QGridLayout* ALayout, int ARow, int AColumn = 0, int AColumnSpan = 1) {
  auto* group = new QGroupBox(APage);
  ALayout->addWidget(group, ARow, AColumn, 1, AColumnSpan);
  // A layout constructed with a widget as parent installs itself there, so the pointer need not be
  // kept; GridOf fetches it from the group again.
  new QGridLayout(group);
  return group;
}

// The unchecked cast holds for groups made by AddGroup, which gives each of them a grid layout.
QGridLayout* GridOf(QGroupBox* AGroup) { return static_cast<QGridLayout*>(AGroup->layout()); }

// Creates the widget as a child of the group, which owns and deletes it; the returned pointer is
// for access.
template <class TWidget>
TWidget* Add(QGroupBox* AGroup, int ARow, int AColumn) {
  auto* widget = new TWidget(AGroup);
  GridOf(AGroup)->addWidget(widget, ARow, AColumn);
  return widget;
}

}  // namespace

// The last two presets share W::None and differ in the behind-text flag. W::Inline has no entry,
// so an inline object shows no preset as pressed.
const TdxTextWrapTypeInfoPreset TForm::Presets[PresetCount]{
    {W::Square, false}, {W::Tight, false}, {W::Through, false}, {W::TopAndBottom, false}, {W::None, true}, {W::None, false}};

TdxString TForm::HorizontalAlignmentText(HA AValue) { return TextOf<HA>(HorizontalAlignmentTexts, AValue); }
TdxString TForm::HorizontalPositionTypeText(H AValue) { return TextOf<H>(HorizontalTypeTexts, AValue); }
TdxString TForm::VerticalAlignmentText(VA AValue) { return TextOf<VA>(VerticalAlignmentTexts, AValue); }
TdxString TForm::VerticalPositionTypeText(V AValue) { return TextOf<V>(VerticalTypeTexts, AValue); }

TForm::TdxFloatingObjectLayoutDialogForm(QWidget* AOwner) : TdxPageLayoutDialogForm(AOwner), FPages(new QTabWidget(this)) {
  // The order of the tabs matters: ApplyLocalization sets their texts and InitializeForm hides
  // pages by the indexes 0, 1 and 2. The titles stay empty until localisation.
  FPages->addTab(CreatePositionPage(), QString());
  FPages->addTab(CreateTextWrappingPage(), QString());
  FPages->addTab(CreateSizePage(), QString());
  LayoutRoot()->addWidget(FPages);
  AddButtons(szaDiveDizuDialogButtonOK, szaDiveDizuDialogButtonCancel);
  // Connecting comes last because it dereferences widgets that the three page builders create.
  ConnectControls();
}

QWidget* TForm::CreatePositionPage() {
  FPositionPage = new QWidget(this);
  auto* layout = new QGridLayout(FPositionPage);
  FHorizontalGroup = AddGroup(FPositionPage, layout, 0);
  // Row 0 of each direction holds the alignment choice and row 1 the absolute offset. The two
  // radios share the group box as parent, so Qt makes them exclusive within that direction and
  // independent of the other one.
  FHorizontalAlignmentRadio = Add<QRadioButton>(FHorizontalGroup, 0, 0);
  FHorizontalAlignment = Add<QComboBox>(FHorizontalGroup, 0, 1);
  FHorizontalRelativeLabel = Add<QLabel>(FHorizontalGroup, 0, 2);
  FHorizontalAlignmentFrame = Add<QComboBox>(FHorizontalGroup, 0, 3);
  FHorizontalAbsoluteRadio = Add<QRadioButton>(FHorizontalGroup, 1, 0);
  FHorizontalPosition = Add<TdxMeasurementUnitEdit>(FHorizontalGroup, 1, 1);
  FHorizontalToTheRightLabel = Add<QLabel>(FHorizontalGroup, 1, 2);
  FHorizontalAbsoluteFrame = Add<QComboBox>(FHorizontalGroup, 1, 3);
  FVerticalGroup = AddGroup(FPositionPage, layout, 1);
  FVerticalAlignmentRadio = Add<QRadioButton>(FVerticalGroup, 0, 0);
  FVerticalAlignment = Add<QComboBox>(FVerticalGroup, 0, 1);
  FVerticalRelativeLabel = Add<QLabel>(FVerticalGroup, 0, 2);
  FVerticalAlignmentFrame = Add<QComboBox>(FVerticalGroup, 0, 3);
  FVerticalAbsoluteRadio = Add<QRadioButton>(FVerticalGroup, 1, 0);
  FVerticalPosition = Add<TdxMeasurementUnitEdit>(FVerticalGroup, 1, 1);
  FVerticalBelowLabel = Add<QLabel>(FVerticalGroup, 1, 2);
  FVerticalAbsoluteFrame = Add<QComboBox>(FVerticalGroup, 1, 3);
  FOptionsGroup = AddGroup(FPositionPage, layout, 2);
  FLockAnchor = Add<QCheckBox>(FOptionsGroup, 0, 0);
  FHorizontalRelativeLabel->setBuddy(FHorizontalAlignmentFrame);
  FHorizontalToTheRightLabel->setBuddy(FHorizontalAbsoluteFrame);
  FVerticalRelativeLabel->setBuddy(FVerticalAlignmentFrame);
  FVerticalBelowLabel->setBuddy(FVerticalAbsoluteFrame);
  return FPositionPage;
}

QWidget* TForm::CreateTextWrappingPage() {
  FTextWrappingPage = new QWidget(this);
  auto* layout = new QGridLayout(FTextWrappingPage);
  FWrappingGroup = AddGroup(FTextWrappingPage, layout, 0, 0, 2);
  for (int i = 0; i < PresetCount; ++i) {
    // Three buttons to a row: preset 4 lands in row 1, column 1.
    FPresetButtons[i] = Add<QPushButton>(FWrappingGroup, i / 3, i % 3);
    // A checkable button toggles itself on every click, and these are in no exclusive group.
    // UpdatePresetButtons has to set all of them again after a click.
    FPresetButtons[i]->setCheckable(true);
  }
  FWrapSideGroup = AddGroup(FTextWrappingPage, layout, 1, 0, 2);
  for (int i = 0; i < 4; ++i) FWrapSides[i] = Add<QRadioButton>(FWrapSideGroup, 0, i);
  FDistanceGroup = AddGroup(FTextWrappingPage, layout, 2, 0, 2);
  for (int i = 0; i < 4; ++i) {
    // Each distance takes two columns, label then edit, with two distances to a row. For example,
    // index 3 (right) gives row 1, label in column 2 and edit in column 3.
    FDistanceLabels[i] = Add<QLabel>(FDistanceGroup, i / 2, (i % 2) * 2);
    FDistances[i] = Add<TdxMeasurementUnitEdit>(FDistanceGroup, i / 2, (i % 2) * 2 + 1);
    FDistanceLabels[i]->setBuddy(FDistances[i]);
  }
  return FTextWrappingPage;
}

QWidget* TForm::CreateSizePage() {
  auto* page = new QWidget(this);
  auto* layout = new QGridLayout(page);
  FHeightGroup = AddGroup(page, layout, 0);
  FHeightLabel = Add<QLabel>(FHeightGroup, 0, 0);
  FHeight = Add<TdxMeasurementUnitEdit>(FHeightGroup, 0, 1);
  FWidthGroup = AddGroup(page, layout, 1);
  FWidthLabel = Add<QLabel>(FWidthGroup, 0, 0);
  FWidth = Add<TdxMeasurementUnitEdit>(FWidthGroup, 0, 1);
  FRotateGroup = AddGroup(page, layout, 2);
  FRotationLabel = Add<QLabel>(FRotateGroup, 0, 0);
  FRotation = Add<TdxSpinEdit>(FRotateGroup, 0, 1);
  FRotation->SetBounds(-MaxRotationDegrees, MaxRotationDegrees);
  Add<QLabel>(FRotateGroup, 0, 2)->setText(QStringLiteral("\u00B0"));
  FScaleGroup = AddGroup(page, layout, 3);
  FLockAspectRatio = Add<QCheckBox>(FScaleGroup, 0, 0);
  FOriginalSizeGroup = AddGroup(page, layout, 4);
  FOriginalHeightLabel = Add<QLabel>(FOriginalSizeGroup, 0, 0);
  // The original size is shown in plain labels, since it is information and not input.
  FOriginalHeight = Add<QLabel>(FOriginalSizeGroup, 0, 1);
  FOriginalWidthLabel = Add<QLabel>(FOriginalSizeGroup, 0, 2);
  FOriginalWidth = Add<QLabel>(FOriginalSizeGroup, 0, 3);
  FReset = Add<QPushButton>(FOriginalSizeGroup, 0, 4);
  FHeightLabel->setBuddy(FHeight);
  FWidthLabel->setBuddy(FWidth);
  FRotationLabel->setBuddy(FRotation);
  return page;
}

void TForm::ConnectControls() {
  // clicked and textEdited come from user actions, not from setChecked or setText. The combo boxes
  // use currentIndexChanged, which code triggers too, and therefore depend on the signal blockers
  // in FillList and Select.
  connect(FHorizontalAlignmentRadio, &QRadioButton::clicked, this, [this] { HorizontalModeClicked(false); });
  connect(FHorizontalAbsoluteRadio, &QRadioButton::clicked, this, [this] { HorizontalModeClicked(true); });
  connect(FVerticalAlignmentRadio, &QRadioButton::clicked, this, [this] { VerticalModeClicked(false); });
  connect(FVerticalAbsoluteRadio, &QRadioButton::clicked, this, [this] { VerticalModeClicked(true); });
  for (QComboBox* list : {FHorizontalAlignment, FHorizontalAlignmentFrame})
    connect(list, &QComboBox::currentIndexChanged, this, [this] { StoreHorizontalChoices(); });
  for (QComboBox* list : {FVerticalAlignment, FVerticalAlignmentFrame})
    connect(list, &QComboBox::currentIndexChanged, this, [this] { StoreVerticalChoices(); });
  // The frame list of the absolute row has its own handler because changing the frame also
  // converts the offset, whereas the alignment row just stores its two choices.
  connect(FHorizontalAbsoluteFrame, &QComboBox::currentIndexChanged, this, [this] { HorizontalFrameChanged(); });
  connect(FVerticalAbsoluteFrame, &QComboBox::currentIndexChanged, this, [this] { VerticalFrameChanged(); });
  connect(LineEditOf(FHorizontalPosition), &QLineEdit::textEdited, this, [this] {
    if (!ControlsEventsAttached()) return;
    int32_t value = 0;
    const bool known = TryGetValueFromEditor(FHorizontalPosition, value);
    // Text that cannot be read clears the offset in the controller instead of leaving the previous
    // number there.
    GetController()->SetHorizontalAbsoluteOffset(known ? std::optional<int32_t>(value) : std::nullopt);
  });
  connect(LineEditOf(FVerticalPosition), &QLineEdit::textEdited, this, [this] {
    if (!ControlsEventsAttached()) return;
    int32_t value = 0;
    const bool known = TryGetValueFromEditor(FVerticalPosition, value);
    GetController()->SetVerticalAbsoluteOffset(known ? std::optional<int32_t>(value) : std::nullopt);
  });
  connect(FLockAnchor, &QCheckBox::clicked, this, [this](bool AChecked) {
    if (ControlsEventsAttached()) GetController()->Locked = AChecked;
  });
  for (int i = 0; i < PresetCount; ++i)
    connect(FPresetButtons[i], &QPushButton::clicked, this, [this, i] { PresetClicked(static_cast<TPreset>(i)); });
  for (int i = 0; i < 4; ++i) {
    connect(FWrapSides[i], &QRadioButton::clicked, this, [this, i] {
      if (ControlsEventsAttached()) GetController()->TextWrapSide = static_cast<TdxFloatingObjectTextWrapSide>(i);
    });
    connect(LineEditOf(FDistances[i]), &QLineEdit::textEdited, this, [this, i] { DistanceChanged(static_cast<TDistance>(i)); });
  }
  connect(LineEditOf(FHeight), &QLineEdit::textEdited, this, [this] { HeightChanged(); });
  connect(LineEditOf(FWidth), &QLineEdit::textEdited, this, [this] { WidthChanged(); });
  connect(LineEditOf(FRotation), &QLineEdit::textEdited, this, [this] { RotationChanged(); });
  connect(FLockAspectRatio, &QCheckBox::clicked, this, [this](bool AChecked) {
    if (!ControlsEventsAttached()) return;
    GetController()->LockAspectRatio = AChecked;
    // Both handlers read the check box, which already has its new state. Height goes first and
    // refreshes the width edit, so the width step starts from that refreshed width.
    HeightChanged();
    WidthChanged();
  });
  connect(FReset, &QPushButton::clicked, this, [this] { ResetClicked(); });
}

// The cast is unchecked: the parameters passed for this dialog must be of the layout options
// class.
std::unique_ptr<TdxFormController> TForm::CreateController(const TdxFormControllerParameters& AParameters) {
  return std::make_unique<TdxFloatingObjectLayoutOptionsFormController>(
      static_cast<const TdxFloatingInlineObjectLayoutOptionsFormControllerParameters&>(AParameters));
}

void TForm::ApplyLocalization() {
  setWindowTitle(DialogText(sdxFloatingObjectLayoutFormDialog));
  FPages->setTabText(0, DialogText(sdxFloatingObjectLayoutFormDialogTabPagePosition));
  FPages->setTabText(1, DialogText(sdxFloatingObjectLayoutFormDialogTabPageTextWrapping));
  FPages->setTabText(2, DialogText(sdxFloatingObjectLayoutFormDialogTabPageSize));
  FHorizontalGroup->setTitle(DialogText(sdxFloatingObjectLayoutFormDialogHorizontal));
  FHorizontalAlignmentRadio->setText(DialogText(sdxFloatingObjectLayoutFormDialogHorizontalAlignmentItem));
  FHorizontalRelativeLabel->setText(DialogText(sdxFloatingObjectLayoutFormDialogHorizontalPositionType));
  FHorizontalAbsoluteRadio->setText(DialogText(sdxFloatingObjectLayoutFormDialogHorizontalAbsolutePositionItem));
  FHorizontalToTheRightLabel->setText(DialogText(sdxFloatingObjectLayoutFormDialogHorizontalAbsolutePosition));
  FVerticalGroup->setTitle(DialogText(sdxFloatingObjectLayoutFormDialogVertical));
  FVerticalAlignmentRadio->setText(DialogText(sdxFloatingObjectLayoutFormDialogVerticalAlignmentItem));
  FVerticalRelativeLabel->setText(DialogText(sdxFloatingObjectLayoutFormDialogVerticalPositionType));
  FVerticalAbsoluteRadio->setText(DialogText(sdxFloatingObjectLayoutFormDialogVerticalAbsolutePositionItem));
  FVerticalBelowLabel->setText(DialogText(sdxFloatingObjectLayoutFormDialogVerticalAbsolutePosition));
  FOptionsGroup->setTitle(DialogText(sdxFloatingObjectLayoutFormDialogOptions));
  FLockAnchor->setText(DialogText(sdxFloatingObjectLayoutFormDialogLock));
  FWrappingGroup->setTitle(DialogText(sdxFloatingObjectLayoutFormDialogWrappingStyle));
  // The three loops over text tables rely on the tables and the widget arrays having the same
  // order and length.
  for (int i = 0; i < PresetCount; ++i) FPresetButtons[i]->setText(DialogText(*PresetTexts[i]));
  FWrapSideGroup->setTitle(DialogText(sdxFloatingObjectLayoutFormDialogWrapText));
  for (int i = 0; i < 4; ++i) FWrapSides[i]->setText(DialogText(*WrapSideTexts[i]));
  FDistanceGroup->setTitle(DialogText(sdxFloatingObjectLayoutFormDialogDistance));
  for (int i = 0; i < 4; ++i) FDistanceLabels[i]->setText(DialogText(*DistanceTexts[i]));
  FHeightGroup->setTitle(DialogText(sdxFloatingObjectLayoutFormDialogHeight));
  FHeightLabel->setText(DialogText(sdxFloatingObjectLayoutFormDialogHeightAbsolute));
  FWidthGroup->setTitle(DialogText(sdxFloatingObjectLayoutFormDialogWidth));
  FWidthLabel->setText(DialogText(sdxFloatingObjectLayoutFormDialogWidthAbsolute));
  FRotateGroup->setTitle(DialogText(sdxFloatingObjectLayoutFormDialogRotate));
  FRotationLabel->setText(DialogText(sdxFloatingObjectLayoutFormDialogRotation));
  FScaleGroup->setTitle(DialogText(sdxFloatingObjectLayoutFormDialogScale));
  FLockAspectRatio->setText(DialogText(sdxFloatingObjectLayoutFormDialogLockAspectRatio));
  FOriginalSizeGroup->setTitle(DialogText(sdxFloatingObjectLayoutFormDialogOriginalSize));
  FOriginalHeightLabel->setText(DialogText(sdxFloatingObjectLayoutFormDialogOriginalSizeHeight));
  FOriginalWidthLabel->setText(DialogText(sdxFloatingObjectLayoutFormDialogOriginalSizeWidth));
  FReset->setText(DialogText(sdxFloatingObjectLayoutFormDialogButtonReset));
}

void TForm::InitializeForm() {
  // The limit is kept in twips and converted, because the edits are set up in model units. Offsets
  // may be negative, while distances, height and width start at 0.
  const int32_t max = GetUnitConverter().TwipsToModelUnits(TdxFloatingObjectLayoutOptionsFormController::MaxLength);
  SetUpLengthEdit(FHorizontalPosition, -max, max);
  SetUpLengthEdit(FVerticalPosition, -max, max);
  for (TdxMeasurementUnitEdit* edit : {FDistances[0], FDistances[1], FDistances[2], FDistances[3], FHeight, FWidth})
    SetUpLengthEdit(edit, 0, max);
  // The lists have to be filled before UpdatePositionPage runs, as it selects among existing
  // items.
  FillList<HA>(FHorizontalAlignment, HorizontalAlignments, &HorizontalAlignmentText);
  FillList<H>(FHorizontalAlignmentFrame, HorizontalFrames, &HorizontalPositionTypeText);
  FillList<H>(FHorizontalAbsoluteFrame, HorizontalFrames, &HorizontalPositionTypeText);
  FillList<VA>(FVerticalAlignment, VerticalAlignments, &VerticalAlignmentText);
  FillList<V>(FVerticalAlignmentFrame, VerticalAlignmentFrames, &VerticalPositionTypeText);
  FillList<V>(FVerticalAbsoluteFrame, VerticalAbsoluteFrames, &VerticalPositionTypeText);
  // Where floating is not allowed, just the Size page remains, without its rotation group. The
  // hidden edits are then skipped by CloseQuery, which tests visibility.
  if (!GetController()->FloatingObjectsAllowed()) {
    FPages->setTabVisible(0, false);
    FPages->setTabVisible(1, false);
    FRotateGroup->hide();
  }
}

// Copies the whole controller state into the controls. The order counts in the wrapping part:
// everything is enabled first, then UpdatePresetButtons disables what the current wrapping does
// not use. For an inline object that method returns early, so the side and distance controls stay
// enabled.
void TForm::UpdateFormCore() {
  UpdatePositionPage();
  const TdxFloatingObjectLayoutOptionsFormController& controller = *GetController();
  for (QWidget* widget : {static_cast<QWidget*>(FWrapSideGroup), static_cast<QWidget*>(FDistanceGroup)})
    widget->setEnabled(true);
  for (TdxMeasurementUnitEdit* edit : FDistances) edit->setEnabled(true);
  UpdatePresetButtons();
  // With no side in the controller the radios are left as they are.
  if (controller.TextWrapSide) FWrapSides[static_cast<size_t>(*controller.TextWrapSide)]->setChecked(true);
  const std::array<std::optional<int32_t>, 4> distances{controller.TopDistance, controller.BottomDistance,
                                                        controller.LeftDistance, controller.RightDistance};
  // An absent distance is displayed as 0; the controller's optional itself is not changed by this.
  for (int i = 0; i < 4; ++i) SetValueToEditor(FDistances[i], TdxNullableValue<int32_t>(distances[i].value_or(0)));
  FLockAspectRatio->setChecked(controller.LockAspectRatio);
  UpdateSizeEdits();
  const std::optional<TdxSize>& original = controller.GetOriginalSize();
  // Labels have no unit handling of their own, so the value is converted from model units and
  // formatted here in the unit the form uses. A missing original size is shown as 0 by 0.
  const TdxMeasurementUnitEditHelper format(UnitTypeDescription(), 0.1, 2, 0, 0);
  const auto originalText = [&](int32_t AValue) {
    return ToDialogText(format.FormatValue(ModelUnitsToUIUnit(static_cast<float>(AValue))));
  };
  FOriginalHeight->setText(originalText(original ? original->cy : 0));
  FOriginalWidth->setText(originalText(original ? original->cx : 0));
  FRotation->SetValue(controller.GetRotationDegrees());
}

void TForm::UpdatePositionPage() {
  const TdxFloatingObjectLayoutOptionsFormController& controller = *GetController();
  FPositionPage->setEnabled(controller.TextWrapType != W::Inline);
  // For an inline object the page is disabled and its controls keep their earlier contents. They
  // are loaded once the object becomes floating and the form is updated again.
  if (controller.TextWrapType == W::Inline) return;
  const auto horizontal = controller.HorizontalPositionAlignment;
  // The list has no entry for HA::None, so Left stands in for it and for an absent alignment. This
  // is display only: Select blocks the signal, and the controller keeps its value.
  Select<HA>(FHorizontalAlignment, !horizontal || *horizontal == HA::None ? HA::Left : *horizontal);
  // Both frame lists show the same position type, so switching between the rows starts from the
  // frame in force.
  Select<H>(FHorizontalAlignmentFrame, controller.HorizontalPositionType);
  Select<H>(FHorizontalAbsoluteFrame, controller.HorizontalPositionType);
  FHorizontalGroup->setEnabled(horizontal.has_value());
  // Three cases: an absent alignment disables the group, HA::None means an absolute position, and
  // any other value an aligned one. Center, for instance, checks the alignment radio and enables
  // row 0, whereas None checks the absolute radio and enables row 1.
  const bool horizontalAligned = horizontal && *horizontal != HA::None;
  (horizontalAligned ? FHorizontalAlignmentRadio : FHorizontalAbsoluteRadio)->setChecked(true);
  EnableHorizontal(!horizontalAligned);
  SetValueToEditor(FHorizontalPosition, TdxNullableValue<int32_t>(controller.OffsetX.value_or(0)));
  const auto vertical = controller.VerticalPositionAlignment;
  Select<VA>(FVerticalAlignment, !vertical || *vertical == VA::None ? VA::Top : *vertical);
  Select<V>(FVerticalAlignmentFrame, controller.VerticalPositionType);
  Select<V>(FVerticalAbsoluteFrame, controller.VerticalPositionType);
  FVerticalGroup->setEnabled(vertical.has_value());
  const bool verticalAligned = vertical && *vertical != VA::None;
  (verticalAligned ? FVerticalAlignmentRadio : FVerticalAbsoluteRadio)->setChecked(true);
  EnableVertical(!verticalAligned);
  SetValueToEditor(FVerticalPosition, TdxNullableValue<int32_t>(controller.OffsetY.value_or(0)));
  FLockAnchor->setChecked(controller.Locked.value_or(false));
}

// Makes the two rows mutually exclusive: the controls of the unused row are disabled, yet keep
// their values for switching back. The radios themselves stay enabled.
void TForm::EnableHorizontal(bool AAbsolute) {
  FHorizontalAlignment->setEnabled(!AAbsolute);
  FHorizontalAlignmentFrame->setEnabled(!AAbsolute);
  FHorizontalPosition->setEnabled(AAbsolute);
  FHorizontalAbsoluteFrame->setEnabled(AAbsolute);
}

void TForm::EnableVertical(bool AAbsolute) {
  FVerticalAlignment->setEnabled(!AAbsolute);
  FVerticalAlignmentFrame->setEnabled(!AAbsolute);
  FVerticalPosition->setEnabled(AAbsolute);
  FVerticalAbsoluteFrame->setEnabled(AAbsolute);
}

// A button shows the wrapping in force; the two without wrapping tell apart by the
// behind-the-text flag.
void TForm::UpdatePresetButtons() {
  const TdxFloatingObjectLayoutOptionsFormController& controller = *GetController();
  const W type = controller.TextWrapType;
  for (int i = 0; i < PresetCount; ++i) {
    const TdxTextWrapTypeInfoPreset& preset = Presets[i];
    // Compares the types unless both are W::None, and in that case the behind-text flags. Tight
    // presses button 1 alone; None with IsBehindDocument true presses button 4 and leaves button 5
    // released.
    const bool pressed = (type != W::None || preset.WrapType != W::None)
                             ? type == preset.WrapType
                             : controller.IsBehindDocument == preset.IsBehindDocument;
    FPresetButtons[i]->setChecked(pressed);
    // Just the pressed button can take the focus, so the Tab key visits one button of the row
    // rather than all six.
    FPresetButtons[i]->setFocusPolicy(pressed ? Qt::StrongFocus : Qt::NoFocus);
  }
  if (type == W::Inline) return;
  // Square uses all four distances and the wrap side, Tight and Through use left, right and the
  // side, TopAndBottom uses top and bottom, and None uses nothing here.
  const bool sides = type == W::Tight || type == W::Through || type == W::Square;
  const bool topAndBottom = type == W::TopAndBottom || type == W::Square;
  FWrapSideGroup->setEnabled(sides);
  // The edits are switched one by one because their group box holds both pairs and stays enabled
  // itself.
  FDistances[DistanceLeft]->setEnabled(sides);
  FDistances[DistanceRight]->setEnabled(sides);
  FDistances[DistanceTop]->setEnabled(topAndBottom);
  FDistances[DistanceBottom]->setEnabled(topAndBottom);
}

void TForm::UpdateSizeEdits() {
  const TdxFloatingObjectLayoutOptionsFormController& controller = *GetController();
  // Both edits show the controller's actual size, which is also what ResetClicked relies on after
  // resetting it.
  SetValueToEditor(FHeight, TdxNullableValue<int32_t>(controller.ActualHeight));
  SetValueToEditor(FWidth, TdxNullableValue<int32_t>(controller.ActualWidth));
}

void TForm::PresetClicked(TPreset APreset) {
  // Must be read before ApplyPreset, which may change the wrap type. Leaving the inline state
  // makes the position page usable, so the whole form is reloaded; otherwise refreshing the
  // buttons and the enabled edits is enough. Either way the clicked button, which toggled itself,
  // is brought back in line with the controller.
  const bool wasInline = GetController()->TextWrapType == W::Inline;
  WithControlsEventsDetached([&] { GetController()->ApplyPreset(Presets[APreset]); });
  if (wasInline)
    UpdateForm();
  else
    UpdatePresetButtons();
}

void TForm::HorizontalModeClicked(bool AAbsolute) {
  if (!ControlsEventsAttached()) return;
  GetController()->IsHorizontalAbsolutePosition = AAbsolute;
  EnableHorizontal(AAbsolute);
  // Returning to alignment stores the alignment and frame shown in row 0. Switching to absolute
  // instead takes the frame and offset of row 1, so the controller ends up with the values of the
  // row now enabled.
  if (!AAbsolute) return StoreHorizontalChoices();
  GetController()->HorizontalPositionType = Selected<H>(FHorizontalAbsoluteFrame);
  int32_t value = 0;
  const bool known = TryGetValueFromEditor(FHorizontalPosition, value);
  // As when typing, an unreadable offset is stored as absent.
  GetController()->SetHorizontalAbsoluteOffset(known ? std::optional<int32_t>(value) : std::nullopt);
}

// Vertical twin of HorizontalModeClicked, with the frame taken from the longer list that includes
// Paragraph.
void TForm::VerticalModeClicked(bool AAbsolute) {
  if (!ControlsEventsAttached()) return;
  GetController()->IsVerticalAbsolutePosition = AAbsolute;
  EnableVertical(AAbsolute);
  if (!AAbsolute) return StoreVerticalChoices();
  GetController()->VerticalPositionType = Selected<V>(FVerticalAbsoluteFrame);
  int32_t value = 0;
  const bool known = TryGetValueFromEditor(FVerticalPosition, value);
  GetController()->SetVerticalAbsoluteOffset(known ? std::optional<int32_t>(value) : std::nullopt);
}

// Stores alignment and frame together, whichever of the two lists changed, and also serves the
// click on the alignment radio. From here on a Left that was merely standing in becomes the real
// alignment.
void TForm::StoreHorizontalChoices() {
  if (!ControlsEventsAttached()) return;
  GetController()->HorizontalPositionAlignment = Selected<HA>(FHorizontalAlignment);
  GetController()->HorizontalPositionType = Selected<H>(FHorizontalAlignmentFrame);
}

void TForm::StoreVerticalChoices() {
  if (!ControlsEventsAttached()) return;
  GetController()->VerticalPositionAlignment = Selected<VA>(FVerticalAlignment);
  // The frame comes from the alignment row, whose list lacks Paragraph.
  GetController()->VerticalPositionType = Selected<V>(FVerticalAlignmentFrame);
}

void TForm::HorizontalFrameChanged() {
  if (!ControlsEventsAttached()) return;
  const std::optional<H> frame = Selected<H>(FHorizontalAbsoluteFrame);
  // Without a selected frame there is nothing to convert, so controller and offset stay as they
  // are.
  if (!frame) return;
  // The controller takes the new frame and returns the offset that goes with it, which replaces
  // the text in the edit. If it returns none, the edit is emptied rather than showing 0, so an
  // unknown offset cannot be mistaken for a real one.
  const std::optional<int32_t> offset = GetController()->ChangeHorizontalPositionType(*frame);
  if (!offset) return FHorizontalPosition->SetText(QString());
  SetValueToEditor(FHorizontalPosition, TdxNullableValue<int32_t>(offset));
}

void TForm::VerticalFrameChanged() {
  if (!ControlsEventsAttached()) return;
  const std::optional<V> frame = Selected<V>(FVerticalAbsoluteFrame);
  if (!frame) return;
  // Same conversion as for the horizontal frame: the edit shows the returned offset or is emptied.
  const std::optional<int32_t> offset = GetController()->ChangeVerticalPositionType(*frame);
  if (!offset) return FVerticalPosition->SetText(QString());
  SetValueToEditor(FVerticalPosition, TdxNullableValue<int32_t>(offset));
}

void TForm::DistanceChanged(TDistance ADistance) {
  if (!ControlsEventsAttached()) return;
  int32_t value = 0;
  // Unreadable text leaves the previous distance in place, unlike the offsets, which are cleared.
  if (!TryGetValueFromEditor(FDistances[ADistance], value)) return;
  TdxFloatingObjectLayoutOptionsFormController& controller = *GetController();
  // Pointers to the controller's fields in distance order, so the index of the edit picks the
  // field: slot 2 writes LeftDistance. The order has to match the array in UpdateFormCore.
  std::optional<int32_t>* targets[]{&controller.TopDistance, &controller.BottomDistance, &controller.LeftDistance,
                                    &controller.RightDistance};
  *targets[ADistance] = value;
}

// Reads an edit and treats unreadable text as 0, so an emptied height or width reaches the
// recalculation as 0.
int32_t TForm::EditValue(TdxMeasurementUnitEdit* AEdit) const {
  int32_t value = 0;
  return TryGetValueFromEditor(AEdit, value) ? value : 0;
}

void TForm::HeightChanged() {
  if (!ControlsEventsAttached()) return;
  // The controller works out the size from the typed height and the lock state, and its resulting
  // width is shown in the other edit. The height edit is not rewritten, which would disturb the
  // text being typed.
  GetController()->RecalculateSizeDependingOnHeight(FLockAspectRatio->isChecked(), EditValue(FHeight));
  const QSignalBlocker blocker(FWidth);
  SetValueToEditor(FWidth, TdxNullableValue<int32_t>(GetController()->ActualWidth));
}

// Mirror of HeightChanged: the width leads and the height edit is refreshed.
void TForm::WidthChanged() {
  if (!ControlsEventsAttached()) return;
  GetController()->RecalculateSizeDependingOnWidth(FLockAspectRatio->isChecked(), EditValue(FWidth));
  const QSignalBlocker blocker(FHeight);
  SetValueToEditor(FHeight, TdxNullableValue<int32_t>(GetController()->ActualHeight));
}

void TForm::RotationChanged() {
  if (!ControlsEventsAttached()) return;
  bool ok = false;
  const int degrees = FRotation->text().trimmed().toInt(&ok);
  const bool wasInline = GetController()->TextWrapType == W::Inline;
  // Text that is not a whole number, such as a lone minus sign, counts as 0 degrees; 45 is passed
  // on as 45.
  GetController()->SetRotationDegrees(ok ? degrees : 0);
  // Setting a rotation can take the object out of the inline state. The form is then reloaded,
  // because the position page was disabled and not filled before.
  if (wasInline && GetController()->TextWrapType != W::Inline) UpdateForm();
}

void TForm::ResetClicked() {
  TdxFloatingObjectLayoutOptionsFormController& controller = *GetController();
  // All three values are reset in the controller first and then shown, with events detached so
  // that the refresh is not taken for user input. The document is not touched until CloseQuery
  // applies the changes.
  controller.ResetActualHeight();
  controller.ResetActualWidth();
  controller.ResetRotation();
  WithControlsEventsDetached([&] {
    UpdateSizeEdits();
    FRotation->SetValue(controller.GetRotationDegrees());
  });
}

bool TForm::CloseQuery() {
  for (TdxMeasurementUnitEdit* edit : {FHorizontalPosition, FVerticalPosition, FDistances[0], FDistances[1],
                                       FDistances[2], FDistances[3], FHeight, FWidth})
    if (edit->isEnabled() && edit->isVisibleTo(this) && !edit->text().trimmed().isEmpty() && !edit->ValidateEdit())
      return false;
  if (FRotation->isVisibleTo(this) && !DoValidate(FRotation)) return false;
  // Reached after the checks have passed, so a refused close hands nothing over.
  GetController()->ApplyChanges();
  return true;
}

// Ties the form to a single dialog identifier that covers floating and inline objects alike;
// InitializeForm adapts the pages to what is allowed.
void RegisterFloatingObjectLayoutDialogForm() {
  RegisterDialogForm<TdxFloatingObjectLayoutDialogForm>(TdxDiveDizuDialog::FloatingInlineObjectLayoutOptions);
}
