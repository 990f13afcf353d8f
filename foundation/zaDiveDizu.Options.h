/*
 * Defines the option objects of the editing control: what the user may do, how paste, fields,
 * printing, search and rulers behave, and how tables are laid out in each view. Most classes pair
 * their accessors with a static Properties table of name, getter, setter, default and action. The
 * shared template base works from that table for reset and assignment, while most setters pass the
 * new value to SetOption with the action that names the change. Fields start zeroed, and the table
 * defaults arrive with a reset. Data source, separators and view layouts stay outside the tables
 * and are handled by overrides.
 */
#pragma once

#include "foundation/zaDiveDizu.Options.Core.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "platform/Platform.Keyboard.h"

#include <array>

// Zero is KeepSourceFormatting, which is what a value-initialised field holds. The paste options
// name the other value as their default, so it is in force only once a reset has applied it.
enum class TzaDiveDizuInsertOptions : uint8_t { KeepSourceFormatting = 0, MatchDestinationFormatting = 1 };
enum class TzaDiveDizuRangePermissionVisibility : uint8_t { Auto = 0, Visible = 1, Hidden = 2 };

// What the mail-merge options hold of a data source. The records are read
// through the mail-merge layer; what this layer needs is to learn when the source
// goes, so that no option keeps a link to a destroyed object. Handlers must not raise.
class TdxDataSetLink {
public:
  TdxDataSetLink() = default;
  // Subscribers know a link by its address and keep tokens for its event, so a copy could not
  // stand in for the original. Deleting both forms of copying also rules out moving.
  TdxDataSetLink(const TdxDataSetLink&) = delete;
  TdxDataSetLink& operator=(const TdxDataSetLink&) = delete;
  // Handlers run inside the base destructor. The derived part of the link is already gone, so they
  // may use the pointer as an identity but not for derived members. A destructor is noexcept by
  // default, so an exception escaping from a handler would end the program. FDestroying is still
  // alive here, because members are destroyed after the destructor body.
  virtual ~TdxDataSetLink() { FDestroying.Invoke(this); }

  // A mutable reference, so that a holder can add a handler and later remove it by token. A holder
  // that may go before the link has to remove its handler.
  TdxMulticastEvent<TdxDataSetLink*>& Destroying() { return FDestroying; }

private:
  TdxMulticastEvent<TdxDataSetLink*> FDestroying;
};

// What the editing control lets the user do.
class TzaDiveDizuBehaviorOptions : public TzaDiveDizuNotificationOptionsT<TzaDiveDizuBehaviorOptions> {
public:
  // The accessors below follow one pattern: the getter returns the raw value, Default included,
  // and the setter hands field, value and action to SetOption. The action must belong to the same
  // field, since it names the change; the compiler would accept a wrong one.
  TdxDocumentCapability Drag() const { return FAllowDrag; }
  void SetDrag(TdxDocumentCapability AValue) { SetOption(FAllowDrag, AValue, TzaDiveDizuOptionsAction::AllowDrag); }
  TdxDocumentCapability Drop() const { return FAllowDrop; }
  void SetDrop(TdxDocumentCapability AValue) { SetOption(FAllowDrop, AValue, TzaDiveDizuOptionsAction::AllowDrop); }
  TdxDocumentCapability Copy() const { return FAllowCopy; }
  void SetCopy(TdxDocumentCapability AValue) { SetOption(FAllowCopy, AValue, TzaDiveDizuOptionsAction::AllowCopy); }
  TdxDocumentCapability Paste() const { return FAllowPaste; }
  void SetPaste(TdxDocumentCapability AValue) { SetOption(FAllowPaste, AValue, TzaDiveDizuOptionsAction::AllowPaste); }
  TdxDocumentCapability Cut() const { return FAllowCut; }
  void SetCut(TdxDocumentCapability AValue) { SetOption(FAllowCut, AValue, TzaDiveDizuOptionsAction::AllowCut); }
  TdxDocumentCapability ShowPopupMenu() const { return FAllowShowPopupMenu; }
  void SetShowPopupMenu(TdxDocumentCapability AValue) {
    SetOption(FAllowShowPopupMenu, AValue, TzaDiveDizuOptionsAction::AllowShowPopupMenu);
  }
  TdxPageBreakInsertMode PageBreakInsertMode() const { return FPageBreakInsertMode; }
  void SetPageBreakInsertMode(TdxPageBreakInsertMode AValue) {
    SetOption(FPageBreakInsertMode, AValue, TzaDiveDizuOptionsAction::PageBreakInsertMode);
  }
  float MaxZoomFactor() const { return FMaxZoomFactor; }
  // Clamped between the current minimum and 5, so the result depends on the order of calls. From
  // [0.1, 5], setting the maximum to 1 and then the minimum to 2 gives [1, 1]; the minimum first
  // and the maximum second gives [2, 2].
  void SetMaxZoomFactor(float AValue);
  float MinZoomFactor() const { return FMinZoomFactor; }
  // Clamped to at most the current maximum and then to at least 0.1, so a request for 0 gives 0.1.
  // To move the whole range up past the current maximum, set the maximum first.
  void SetMinZoomFactor(float AValue);
  TzaDiveDizuBaseValueSource FontSource() const { return FFontSource; }
  void SetFontSource(TzaDiveDizuBaseValueSource AValue) {
    SetOption(FFontSource, AValue, TzaDiveDizuOptionsAction::FontSource);
  }
  TzaDiveDizuBaseValueSource ForeColorSource() const { return FForeColorSource; }
  void SetForeColorSource(TzaDiveDizuBaseValueSource AValue) {
    SetOption(FForeColorSource, AValue, TzaDiveDizuOptionsAction::ForeColorSource);
  }
  const TdxString& TabMarker() const { return FTabMarker; }
  void SetTabMarker(const TdxString& AValue) { SetOption(FTabMarker, AValue, TzaDiveDizuOptionsAction::TabMarker); }
  bool PasteSingleCellAsText() const { return FPasteSingleCellAsText; }
  void SetPasteSingleCellAsText(bool AValue) {
    SetOption(FPasteSingleCellAsText, AValue, TzaDiveDizuOptionsAction::PasteSingleCellAsText);
  }
  bool UseFontSubstitution() const { return FUseFontSubstitution; }
  void SetUseFontSubstitution(bool AValue) {
    SetOption(FUseFontSubstitution, AValue, TzaDiveDizuOptionsAction::UseFontSubstitution);
  }
  bool OvertypeAllowed() const { return FOvertypeAllowed; }
  void SetOvertypeAllowed(bool AValue) {
    SetOption(FOvertypeAllowed, AValue, TzaDiveDizuOptionsAction::OvertypeAllowed);
  }
  TdxDocumentCapability Printing() const { return FAllowPrinting; }
  void SetPrinting(TdxDocumentCapability AValue) {
    SetOption(FAllowPrinting, AValue, TzaDiveDizuOptionsAction::AllowPrinting);
  }
  TdxDocumentCapability Zooming() const { return FAllowZooming; }
  void SetZooming(TdxDocumentCapability AValue) {
    SetOption(FAllowZooming, AValue, TzaDiveDizuOptionsAction::AllowZooming);
  }
  TdxDocumentCapability SaveAs() const { return FAllowSaveAs; }
  void SetSaveAs(TdxDocumentCapability AValue) {
    SetOption(FAllowSaveAs, AValue, TzaDiveDizuOptionsAction::AllowSaveAs);
  }
  TdxDocumentCapability Save() const { return FAllowSave; }
  void SetSave(TdxDocumentCapability AValue) { SetOption(FAllowSave, AValue, TzaDiveDizuOptionsAction::AllowSave); }
  TdxDocumentCapability CreateNew() const { return FAllowCreateNew; }
  void SetCreateNew(TdxDocumentCapability AValue) {
    SetOption(FAllowCreateNew, AValue, TzaDiveDizuOptionsAction::AllowCreateNew);
  }
  TdxDocumentCapability Open() const { return FAllowOpen; }
  void SetOpen(TdxDocumentCapability AValue) { SetOption(FAllowOpen, AValue, TzaDiveDizuOptionsAction::AllowOpen); }
  TdxDocumentCapability OfficeScrolling() const { return FAllowOfficeScrolling; }
  void SetOfficeScrolling(TdxDocumentCapability AValue) {
    SetOption(FAllowOfficeScrolling, AValue, TzaDiveDizuOptionsAction::AllowOfficeScrolling);
  }
  TdxDocumentCapability Touch() const { return FAllowTouch; }
  void SetTouch(TdxDocumentCapability AValue) { SetOption(FAllowTouch, AValue, TzaDiveDizuOptionsAction::AllowTouch); }
  // A value set here survives a reset and is not carried over by assignment, as with
  // OfficeScrolling and Touch.
  TdxLineBreakSubstitute PasteLineBreakSubstitution() const { return FPasteLineBreakSubstitution; }
  void SetPasteLineBreakSubstitution(TdxLineBreakSubstitute AValue) {
    SetOption(FPasteLineBreakSubstitution, AValue, TzaDiveDizuOptionsAction::PasteLineBreakSubstitution);
  }

  // The Allowed queries pass the raw capability through IsAllowed, so what Default means is
  // decided in one place and callers need not test for it. Use these to decide whether a command
  // may run, and the plain getters to show or copy the setting.
  bool CopyAllowed() const { return IsAllowed(FAllowCopy); }
  bool PasteAllowed() const { return IsAllowed(FAllowPaste); }
  bool DragAllowed() const { return IsAllowed(FAllowDrag); }
  bool DropAllowed() const { return IsAllowed(FAllowDrop); }
  bool CutAllowed() const { return IsAllowed(FAllowCut); }
  bool PrintingAllowed() const { return IsAllowed(FAllowPrinting); }
  bool ZoomingAllowed() const { return IsAllowed(FAllowZooming); }
  bool SaveAsAllowed() const { return IsAllowed(FAllowSaveAs); }
  bool SaveAllowed() const { return IsAllowed(FAllowSave); }
  bool CreateNewAllowed() const { return IsAllowed(FAllowCreateNew); }
  bool OpenAllowed() const { return IsAllowed(FAllowOpen); }
  bool ShowPopupMenuAllowed() const { return IsAllowed(FAllowShowPopupMenu); }
  bool OfficeScrollingAllowed() const { return IsAllowed(FAllowOfficeScrolling); }
  bool TouchAllowed() const { return IsAllowed(FAllowTouch); }

  void ResetPrinting() { SetPrinting(TdxDocumentCapability::Default); }
  void ResetZooming() { SetZooming(TdxDocumentCapability::Default); }
  void ResetSaveAs() { SetSaveAs(TdxDocumentCapability::Default); }
  void ResetSave() { SetSave(TdxDocumentCapability::Default); }
  void ResetCreateNew() { SetCreateNew(TdxDocumentCapability::Default); }
  void ResetOpen() { SetOpen(TdxDocumentCapability::Default); }
  // True when the value differs from the constant that the property table also uses, so the two
  // cannot disagree about the default.
  bool IsMinZoomFactorStored() const { return !SameValue(FMinZoomFactor, DefaultMinZoomFactor); }
  bool IsMaxZoomFactorStored() const { return !SameValue(FMaxZoomFactor, DefaultMaxZoomFactor); }
  bool IsTabMarkerStored() const { return FTabMarker != DefaultTabMarker; }

  // The zoom range is [0.1, 5]: the maximum never falls below the minimum, nor the
  // minimum rises above the maximum.
  static constexpr float DefaultMinZoomFactor = 0.1f;
  // Each limit serves twice, as the default and as the outer clamp. Raising this one therefore
  // also raises the largest value the setters accept.
  static constexpr float DefaultMaxZoomFactor = 5.0f;
  static constexpr std::u16string_view DefaultTabMarker = u"\t";

  // The order of entries matters: MaxZoomFactor comes before MinZoomFactor, and AssignValues
  // relies on it. Copying [2, 4] over [0.1, 1] sets the maximum to 4 first, which leaves room for
  // the minimum of 2. The other way round, the minimum would be clamped to 1 and the result would
  // be [1, 4].
  static constexpr auto Properties() {
    using T = TzaDiveDizuBehaviorOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    // The last two arguments, where given, say how a reset and how an assignment write the value,
    // in that order. None in both places keeps the last three options out of both; entries without
    // them use the defaults of OptionProperty. A new option needs a field, accessors and an entry
    // here, or the inherited reset and copy will pass it by.
    return std::make_tuple(
        OptionProperty("Drag", &T::Drag, &T::SetDrag, TdxDocumentCapability::Default, A::AllowDrag),
        OptionProperty("Drop", &T::Drop, &T::SetDrop, TdxDocumentCapability::Default, A::AllowDrop),
        OptionProperty("Copy", &T::Copy, &T::SetCopy, TdxDocumentCapability::Default, A::AllowCopy),
        OptionProperty("Paste", &T::Paste, &T::SetPaste, TdxDocumentCapability::Default, A::AllowPaste),
        OptionProperty("Cut", &T::Cut, &T::SetCut, TdxDocumentCapability::Default, A::AllowCut),
        OptionProperty("ShowPopupMenu", &T::ShowPopupMenu, &T::SetShowPopupMenu, TdxDocumentCapability::Default,
                       A::AllowShowPopupMenu),
        OptionProperty("PageBreakInsertMode", &T::PageBreakInsertMode, &T::SetPageBreakInsertMode,
                       TdxPageBreakInsertMode::NewLine, A::PageBreakInsertMode),
        OptionProperty("MaxZoomFactor", &T::MaxZoomFactor, &T::SetMaxZoomFactor, DefaultMaxZoomFactor,
                       A::MaxZoomFactor),
        OptionProperty("MinZoomFactor", &T::MinZoomFactor, &T::SetMinZoomFactor, DefaultMinZoomFactor,
                       A::MinZoomFactor),
        OptionProperty("FontSource", &T::FontSource, &T::SetFontSource, TzaDiveDizuBaseValueSource::Auto,
                       A::FontSource),
        OptionProperty("ForeColorSource", &T::ForeColorSource, &T::SetForeColorSource, TzaDiveDizuBaseValueSource::Auto,
                       A::ForeColorSource),
        OptionProperty("TabMarker", &T::TabMarker, &T::SetTabMarker, DefaultTabMarker, A::TabMarker),
        OptionProperty("PasteSingleCellAsText", &T::PasteSingleCellAsText, &T::SetPasteSingleCellAsText, false,
                       A::PasteSingleCellAsText),
        OptionProperty("UseFontSubstitution", &T::UseFontSubstitution, &T::SetUseFontSubstitution, true,
                       A::UseFontSubstitution),
        OptionProperty("OvertypeAllowed", &T::OvertypeAllowed, &T::SetOvertypeAllowed, true, A::OvertypeAllowed),
        OptionProperty("Printing", &T::Printing, &T::SetPrinting, TdxDocumentCapability::Default, A::AllowPrinting),
        OptionProperty("Zooming", &T::Zooming, &T::SetZooming, TdxDocumentCapability::Default, A::AllowZooming),
        OptionProperty("SaveAs", &T::SaveAs, &T::SetSaveAs, TdxDocumentCapability::Default, A::AllowSaveAs),
        OptionProperty("Save", &T::Save, &T::SetSave, TdxDocumentCapability::Default, A::AllowSave),
        OptionProperty("CreateNew", &T::CreateNew, &T::SetCreateNew, TdxDocumentCapability::Default, A::AllowCreateNew),
        OptionProperty("Open", &T::Open, &T::SetOpen, TdxDocumentCapability::Default, A::AllowOpen),
        OptionProperty("OfficeScrolling", &T::OfficeScrolling, &T::SetOfficeScrolling, TdxDocumentCapability::Default,
                       A::AllowOfficeScrolling, None, None),
        OptionProperty("Touch", &T::Touch, &T::SetTouch, TdxDocumentCapability::Default, A::AllowTouch, None, None),
        OptionProperty("PasteLineBreakSubstitution", &T::PasteLineBreakSubstitution, &T::SetPasteLineBreakSubstitution,
                       TdxLineBreakSubstitute::None, A::PasteLineBreakSubstitution, None, None));
  }

protected:
  // Leaves the fields zeroed: both zoom factors are 0 and UseFontSubstitution is false until a
  // reset writes 5, 0.1 and true. Being protected, it keeps outside code from declaring such an
  // unprepared object directly.
  TzaDiveDizuBehaviorOptions() = default;
  void DoReset() override;
  // The type test lets a source of another options class through: the zoom step is then skipped
  // and the inherited method decides what to copy.
  void AssignValues(const TzaDiveDizuNotificationOptions& ASource) override;

private:
  using TInherited = TzaDiveDizuNotificationOptionsT<TzaDiveDizuBehaviorOptions>;

  TdxDocumentCapability FAllowCopy{};
  TdxDocumentCapability FAllowPaste{};
  TdxDocumentCapability FAllowDrag{};
  TdxDocumentCapability FAllowDrop{};
  TdxDocumentCapability FAllowCut{};
  TdxDocumentCapability FAllowPrinting{};
  TdxDocumentCapability FAllowZooming{};
  TdxDocumentCapability FAllowSaveAs{};
  TdxDocumentCapability FAllowSave{};
  TdxDocumentCapability FAllowCreateNew{};
  TdxDocumentCapability FAllowOpen{};
  TdxDocumentCapability FAllowShowPopupMenu{};
  TdxDocumentCapability FAllowOfficeScrolling{};
  TdxDocumentCapability FAllowTouch{};
  bool FPasteSingleCellAsText{};
  TdxLineBreakSubstitute FPasteLineBreakSubstitution{};
  // After a reset, 0.1 <= minimum <= maximum <= 5 holds, and each setter keeps it by clamping
  // against the other field. A direct write could invert the range, and the next clamp would then
  // work from a bad bound.
  float FMinZoomFactor{};
  float FMaxZoomFactor{};
  TzaDiveDizuBaseValueSource FFontSource{};
  TzaDiveDizuBaseValueSource FForeColorSource{};
  TdxString FTabMarker;
  bool FUseFontSubstitution{};
  bool FOvertypeAllowed{};
  TdxPageBreakInsertMode FPageBreakInsertMode{};
};

// Two switches for merging paragraphs, both true after a reset. The table marks the reset as
// Silent, so it restores them without notification, while the setters pass their own action to
// SetOption.
class TzaDiveDizuEditingOptions : public TzaDiveDizuNotificationOptionsT<TzaDiveDizuEditingOptions> {
public:
  bool MergeParagraphsContent() const { return FMergeParagraphsContent; }
  void SetMergeParagraphsContent(bool AValue) {
    SetOption(FMergeParagraphsContent, AValue, TzaDiveDizuOptionsAction::MergeParagraphsContent);
  }
  bool MergeUseFirstParagraphStyle() const { return FMergeUseFirstParagraphStyle; }
  void SetMergeUseFirstParagraphStyle(bool AValue) {
    SetOption(FMergeUseFirstParagraphStyle, AValue, TzaDiveDizuOptionsAction::MergeUseFirstParagraphStyle);
  }

  static constexpr auto Properties() {
    using T = TzaDiveDizuEditingOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    return std::make_tuple(
        OptionProperty("MergeParagraphsContent", &T::MergeParagraphsContent, &T::SetMergeParagraphsContent, true,
                       A::MergeParagraphsContent, Silent),
        OptionProperty("MergeUseFirstParagraphStyle", &T::MergeUseFirstParagraphStyle,
                       &T::SetMergeUseFirstParagraphStyle, true, A::MergeUseFirstParagraphStyle, Silent));
  }

protected:
  TzaDiveDizuEditingOptions() = default;

private:
  bool FMergeParagraphsContent{};
  bool FMergeUseFirstParagraphStyle{};
};

// Copy, search and printing options have no assignment of their own.
class TdxCopyPasteOptions : public TzaDiveDizuNotificationOptionsT<TdxCopyPasteOptions> {
public:
  TzaDiveDizuInsertOptions InsertOptions() const { return FInsertOptions; }
  void SetInsertOptions(TzaDiveDizuInsertOptions AValue) {
    SetOption(FInsertOptions, AValue, TzaDiveDizuOptionsAction::InsertOptions);
  }
  bool MaintainDocumentSectionSettings() const { return FMaintainDocumentSectionSettings; }
  void SetMaintainDocumentSectionSettings(bool AValue) {
    SetOption(FMaintainDocumentSectionSettings, AValue, TzaDiveDizuOptionsAction::MaintainDocumentSectionSettings);
  }

  static constexpr auto Properties() {
    using T = TdxCopyPasteOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    // Setter stands in the reset place and None in the assignment place. A reset goes through the
    // setters, but assigning from another object leaves both values as they were: an object set to
    // KeepSourceFormatting keeps it after copying from one set to MatchDestinationFormatting.
    return std::make_tuple(
        OptionProperty("InsertOptions", &T::InsertOptions, &T::SetInsertOptions,
                       TzaDiveDizuInsertOptions::MatchDestinationFormatting, A::InsertOptions, Setter, None),
        OptionProperty("MaintainDocumentSectionSettings", &T::MaintainDocumentSectionSettings,
                       &T::SetMaintainDocumentSectionSettings, false, A::MaintainDocumentSectionSettings, Setter,
                       None));
  }

protected:
  TdxCopyPasteOptions() = default;

private:
  TzaDiveDizuInsertOptions FInsertOptions{};
  bool FMaintainDocumentSectionSettings{};
};

// Separators that the numeric field formatter uses in place of the culture's
// when they are not empty.
class TdxMailMergeCustomSeparators {
public:
  TdxMailMergeCustomSeparators() = default;
  // The parameters run mask first and group before decimal, while the fields run result first and
  // decimal before group. All four have the same type, so swapped arguments compile without
  // complaint. The initialisers follow the order of declaration, which is the order in which
  // members are built.
  TdxMailMergeCustomSeparators(const TdxString& AMaskGroupSeparator, const TdxString& AMaskDecimalSeparator,
                               const TdxString& AFieldResultGroupSeparator,
                               const TdxString& AFieldResultDecimalSeparator)
      : FFieldResultDecimalSeparator(AFieldResultDecimalSeparator),
        FFieldResultGroupSeparator(AFieldResultGroupSeparator),
        FMaskDecimalSeparator(AMaskDecimalSeparator),
        FMaskGroupSeparator(AMaskGroupSeparator) {}

  const TdxString& FieldResultDecimalSeparator() const { return FFieldResultDecimalSeparator; }
  // The setters store the text and tell nobody, since this class is a plain value and not an
  // options object. Changing a separator therefore raises no notification from the mail-merge
  // options that hold it.
  void SetFieldResultDecimalSeparator(const TdxString& AValue) { FFieldResultDecimalSeparator = AValue; }
  void ResetFieldResultDecimalSeparator() { FFieldResultDecimalSeparator.clear(); }
  bool ShouldSerializeFieldResultDecimalSeparator() const { return !FFieldResultDecimalSeparator.empty(); }
  const TdxString& FieldResultGroupSeparator() const { return FFieldResultGroupSeparator; }
  void SetFieldResultGroupSeparator(const TdxString& AValue) { FFieldResultGroupSeparator = AValue; }
  void ResetFieldResultGroupSeparator() { FFieldResultGroupSeparator.clear(); }
  bool ShouldSerializeFieldResultGroupSeparator() const { return !FFieldResultGroupSeparator.empty(); }
  const TdxString& MaskDecimalSeparator() const { return FMaskDecimalSeparator; }
  void SetMaskDecimalSeparator(const TdxString& AValue) { FMaskDecimalSeparator = AValue; }
  void ResetMaskDecimalSeparator() { FMaskDecimalSeparator.clear(); }
  bool ShouldSerializeMaskDecimalSeparator() const { return !FMaskDecimalSeparator.empty(); }
  const TdxString& MaskGroupSeparator() const { return FMaskGroupSeparator; }
  void SetMaskGroupSeparator(const TdxString& AValue) { FMaskGroupSeparator = AValue; }
  void ResetMaskGroupSeparator() { FMaskGroupSeparator.clear(); }
  bool ShouldSerializeMaskGroupSeparator() const { return !FMaskGroupSeparator.empty(); }

  // Assigns a default-built object, so a separator field added later is cleared without a change
  // here. IsEmpty has to be extended by hand.
  void Clear() { *this = TdxMailMergeCustomSeparators(); }
  // One custom separator is enough to make this false.
  bool IsEmpty() const {
    return FFieldResultDecimalSeparator.empty() && FFieldResultGroupSeparator.empty() &&
           FMaskDecimalSeparator.empty() && FMaskGroupSeparator.empty();
  }
  void Assign(const TdxMailMergeCustomSeparators& ASource) { *this = ASource; }

private:
  TdxString FFieldResultDecimalSeparator;
  TdxString FFieldResultGroupSeparator;
  TdxString FMaskDecimalSeparator;
  TdxString FMaskGroupSeparator;
};

// Keeps two flags in the table, and the separators and data source outside it, where DoReset and
// AssignValues handle them. The data source is borrowed: the object subscribes to its Destroying
// event, so pointer and subscription must change together.
class TzaDiveDizuMailMergeOptions : public TzaDiveDizuNotificationOptionsT<TzaDiveDizuMailMergeOptions> {
public:
  // The handler captures this, so it has to be removed before the object is gone; otherwise the
  // link's destructor would call into a dead object.
  ~TzaDiveDizuMailMergeOptions() override { StopWatchingDataSource(); }

  bool ViewMergedData() const { return FViewMergedData; }
  void SetViewMergedData(bool AValue) { SetOption(FViewMergedData, AValue, TzaDiveDizuOptionsAction::ViewMergedData); }
  bool KeepLastParagraph() const { return FKeepLastParagraph; }
  // Writes the field directly, without SetOption and so without notification. The table entry
  // matches this with std::nullopt in place of an action.
  void SetKeepLastParagraph(bool AValue) { FKeepLastParagraph = AValue; }

  const TdxMailMergeCustomSeparators& CustomSeparators() const { return FCustomSeparators; }
  // Lets callers edit the separators in place, past the setters of this class, so such edits go
  // unreported.
  TdxMailMergeCustomSeparators& CustomSeparators() { return FCustomSeparators; }
  void SetCustomSeparators(const TdxMailMergeCustomSeparators& AValue) { FCustomSeparators.Assign(AValue); }
  // Not owned. A link destroyed while it is set is dropped, and DataSource reported.
  TdxDataSetLink* DataSource() const { return FDataSource; }
  // Setting the same link again does nothing, not even a notification. Otherwise the old
  // subscription ends, a new one starts if the link is not null, and DataSource is reported last,
  // when pointer and subscription already agree. A dying link leads here with nullptr, so the
  // handler is removed while its event is still being invoked.
  void SetDataSource(TdxDataSetLink* AValue);

  static constexpr auto Properties() {
    using T = TzaDiveDizuMailMergeOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(
        OptionProperty("ViewMergedData", &T::ViewMergedData, &T::SetViewMergedData, false, A::ViewMergedData),
        OptionProperty("KeepLastParagraph", &T::KeepLastParagraph, &T::SetKeepLastParagraph, false, std::nullopt));
  }

protected:
  TzaDiveDizuMailMergeOptions() = default;
  // The data source is dropped through its setter, so it is reported only if one was set.
  void DoReset() override;
  // Copies the separators but shares the data source: afterwards both objects watch the same link,
  // each with its own token, and each drops it when the link is destroyed.
  void AssignValues(const TzaDiveDizuNotificationOptions& ASource) override;

private:
  using TInherited = TzaDiveDizuNotificationOptionsT<TzaDiveDizuMailMergeOptions>;
  // Does nothing without a source or a token, so it can be called at any time. It clears the token
  // but not the pointer, so a caller that lives on must replace FDataSource next.
  void StopWatchingDataSource();

  TdxMailMergeCustomSeparators FCustomSeparators;
  TdxDataSetLink* FDataSource = nullptr;
  // Holds a token while FDataSource is set. The token belongs to that link's event, which is why
  // it is given back before the pointer changes.
  std::optional<TdxMulticastEvent<TdxDataSetLink*>::TToken> FDataSourceWatch;
  bool FKeepLastParagraph{};
  bool FViewMergedData{};
};

// Assignment copies the highlight settings only, without notification.
class TdxFieldOptions : public TzaDiveDizuNotificationOptionsT<TdxFieldOptions> {
public:
  TdxFieldsHighlightMode HighlightMode() const { return FHighlightMode; }
  void SetHighlightMode(TdxFieldsHighlightMode AValue) {
    SetOption(FHighlightMode, AValue, TzaDiveDizuOptionsAction::HighlightMode);
  }
  TdxAlphaColor HighlightColor() const { return FHighlightColor; }
  void SetHighlightColor(TdxAlphaColor AValue) {
    SetOption(FHighlightColor, AValue, TzaDiveDizuOptionsAction::HighlightColor);
  }
  bool UseCurrentCultureDateTimeFormat() const { return FUseCurrentCultureDateTimeFormat; }
  void SetUseCurrentCultureDateTimeFormat(bool AValue) {
    // The action is not named after the property here, so search for both names when tracing who
    // reacts to this option.
    SetOption(FUseCurrentCultureDateTimeFormat, AValue,
              TzaDiveDizuOptionsAction::UseCurrentCultureForDateTimeFormatting);
  }
  bool UpdateDocVariablesBeforePrint() const { return FUpdateDocVariablesBeforePrint; }
  void SetUpdateDocVariablesBeforePrint(bool AValue) {
    SetOption(FUpdateDocVariablesBeforePrint, AValue, TzaDiveDizuOptionsAction::UpdateDocVariablesBeforePrint);
  }
  bool UpdateDocVariablesBeforeCopy() const { return FUpdateDocVariablesBeforeCopy; }
  void SetUpdateDocVariablesBeforeCopy(bool AValue) {
    SetOption(FUpdateDocVariablesBeforeCopy, AValue, TzaDiveDizuOptionsAction::UpdateDocVariablesBeforeCopy);
  }
  bool UpdateFieldsOnPaste() const { return FUpdateFieldsOnPaste; }
  void SetUpdateFieldsOnPaste(bool AValue) {
    SetOption(FUpdateFieldsOnPaste, AValue, TzaDiveDizuOptionsAction::UpdateFieldsOnPaste);
  }
  bool ThrowExceptionOnInvalidFormatSwitch() const { return FThrowExceptionOnInvalidFormatSwitch; }
  void SetThrowExceptionOnInvalidFormatSwitch(bool AValue) {
    SetOption(FThrowExceptionOnInvalidFormatSwitch, AValue,
              TzaDiveDizuOptionsAction::ThrowExceptionOnInvalidFormatSwitch);
  }

  static constexpr auto Properties() {
    using T = TdxFieldOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    // Setter in the reset place sends a reset through the setters. The assignment place splits the
    // table: Silent entries are copied without notification, while None entries keep the target's
    // own value, so UpdateFieldsOnPaste set to false stays false whatever the source holds.
    return std::make_tuple(
        OptionProperty("HighlightMode", &T::HighlightMode, &T::SetHighlightMode, TdxFieldsHighlightMode::Auto,
                       A::HighlightMode, Setter, Silent),
        OptionProperty("HighlightColor", &T::HighlightColor, &T::SetHighlightColor, 0xFFC0C0C0, A::HighlightColor,
                       Setter, Silent),
        OptionProperty("UseCurrentCultureDateTimeFormat", &T::UseCurrentCultureDateTimeFormat,
                       &T::SetUseCurrentCultureDateTimeFormat, false, A::UseCurrentCultureForDateTimeFormatting, Setter,
                       Silent),
        OptionProperty("UpdateDocVariablesBeforePrint", &T::UpdateDocVariablesBeforePrint,
                       &T::SetUpdateDocVariablesBeforePrint, true, A::UpdateDocVariablesBeforePrint, Setter, None),
        OptionProperty("UpdateDocVariablesBeforeCopy", &T::UpdateDocVariablesBeforeCopy,
                       &T::SetUpdateDocVariablesBeforeCopy, true, A::UpdateDocVariablesBeforeCopy, Setter, None),
        OptionProperty("UpdateFieldsOnPaste", &T::UpdateFieldsOnPaste, &T::SetUpdateFieldsOnPaste, true,
                       A::UpdateFieldsOnPaste, Setter, None),
        OptionProperty("ThrowExceptionOnInvalidFormatSwitch", &T::ThrowExceptionOnInvalidFormatSwitch,
                       &T::SetThrowExceptionOnInvalidFormatSwitch, true, A::ThrowExceptionOnInvalidFormatSwitch, Setter,
                       None));
  }

protected:
  TdxFieldOptions() = default;

private:
  TdxFieldsHighlightMode FHighlightMode{};
  TdxAlphaColor FHighlightColor{};
  bool FUseCurrentCultureDateTimeFormat{};
  // This flag and the three below start false and turn true with a reset, unlike the date-format
  // flag above, whose default is false as well.
  bool FUpdateDocVariablesBeforePrint{};
  bool FUpdateDocVariablesBeforeCopy{};
  bool FUpdateFieldsOnPaste{};
  bool FThrowExceptionOnInvalidFormatSwitch{};
};

// Holds one length, 0 when constructed and 128 after a reset. The number is stored as given, so
// whoever reads it has to deal with its range.
class TdxDocumentSearchOptions : public TzaDiveDizuNotificationOptionsT<TdxDocumentSearchOptions> {
public:
  int32_t RegExResultMaxGuaranteedLength() const { return FRegExResultMaxGuaranteedLength; }
  void SetRegExResultMaxGuaranteedLength(int32_t AValue) {
    SetOption(FRegExResultMaxGuaranteedLength, AValue, TzaDiveDizuOptionsAction::RegExResultMaxGuaranteedLength);
  }

  static constexpr auto Properties() {
    using T = TdxDocumentSearchOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    return std::make_tuple(OptionProperty("RegExResultMaxGuaranteedLength", &T::RegExResultMaxGuaranteedLength,
                                          &T::SetRegExResultMaxGuaranteedLength, 128, A::RegExResultMaxGuaranteedLength,
                                          Setter, None));
  }

protected:
  TdxDocumentSearchOptions() = default;

private:
  int32_t FRegExResultMaxGuaranteedLength{};
};

// Two switches for printing, false and true in that order after a reset.
// UpdateDocVariablesBeforePrint also exists in TdxFieldOptions and reports the same action, so the
// action alone does not tell which object changed. Nothing here links the two values.
class TdxPrintingOptions : public TzaDiveDizuNotificationOptionsT<TdxPrintingOptions> {
public:
  bool EnablePageBackgroundOnPrint() const { return FEnablePageBackgroundOnPrint; }
  void SetEnablePageBackgroundOnPrint(bool AValue) {
    SetOption(FEnablePageBackgroundOnPrint, AValue, TzaDiveDizuOptionsAction::EnablePageBackgroundOnPrint);
  }
  bool UpdateDocVariablesBeforePrint() const { return FUpdateDocVariablesBeforePrint; }
  void SetUpdateDocVariablesBeforePrint(bool AValue) {
    SetOption(FUpdateDocVariablesBeforePrint, AValue, TzaDiveDizuOptionsAction::UpdateDocVariablesBeforePrint);
  }

  static constexpr auto Properties() {
    using T = TdxPrintingOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    // A reset goes through the setters, while None keeps both values out of assignment.
    return std::make_tuple(
        OptionProperty("EnablePageBackgroundOnPrint", &T::EnablePageBackgroundOnPrint,
                       &T::SetEnablePageBackgroundOnPrint, false, A::EnablePageBackgroundOnPrint, Setter, None),
        OptionProperty("UpdateDocVariablesBeforePrint", &T::UpdateDocVariablesBeforePrint,
                       &T::SetUpdateDocVariablesBeforePrint, true, A::UpdateDocVariablesBeforePrint, Setter, None));
  }

protected:
  TdxPrintingOptions() = default;

private:
  bool FEnablePageBackgroundOnPrint{};
  bool FUpdateDocVariablesBeforePrint{};
};

// The whole pattern with a single option, which makes it a short model for a new class: a zeroed
// field, a getter, a setter that names its action, and a table entry with the default.
class TdxTableOptions : public TzaDiveDizuNotificationOptionsT<TdxTableOptions> {
public:
  TzaDiveDizuTableGridLinesVisibility GridLines() const { return FGridLines; }
  void SetGridLines(TzaDiveDizuTableGridLinesVisibility AValue) {
    SetOption(FGridLines, AValue, TzaDiveDizuOptionsAction::GridLines);
  }

  static constexpr auto Properties() {
    using T = TdxTableOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(OptionProperty("GridLines", &T::GridLines, &T::SetGridLines,
                                          TzaDiveDizuTableGridLinesVisibility::Auto, A::GridLines));
  }

protected:
  TdxTableOptions() = default;

private:
  TzaDiveDizuTableGridLinesVisibility FGridLines{};
};

// Visibility, colour and name resolution of bookmarks. The defaults are class constants read by
// the table, and the colour's also by IsColorStored, so a changed default is picked up in both
// places.
class TdxBookmarkOptions : public TzaDiveDizuNotificationOptionsT<TdxBookmarkOptions> {
public:
  TzaDiveDizuBookmarkVisibility Visibility() const { return FVisibility; }
  void SetVisibility(TzaDiveDizuBookmarkVisibility AValue) {
    // The action carries the Bookmark prefix that the option name lacks, which keeps it apart from
    // the Visibility of range permissions and of rulers.
    SetOption(FVisibility, AValue, TzaDiveDizuOptionsAction::BookmarkVisibility);
  }
  TdxAlphaColor Color() const { return FColor; }
  void SetColor(TdxAlphaColor AValue) { SetOption(FColor, AValue, TzaDiveDizuOptionsAction::BookmarkColor); }
  bool AllowNameResolution() const { return FAllowNameResolution; }
  void SetAllowNameResolution(bool AValue) {
    SetOption(FAllowNameResolution, AValue, TzaDiveDizuOptionsAction::AllowNameResolution);
  }
  // Before the first reset the field is zeroed, so this gives true although nobody has chosen a
  // colour.
  bool IsColorStored() const { return FColor != FDefaultColor; }

  // Static constants in spite of the F prefix: they belong to the class, and no object carries a
  // copy.
  static constexpr TzaDiveDizuBookmarkVisibility FDefaultVisibility = TzaDiveDizuBookmarkVisibility::Auto;
  static constexpr bool FDefaultAllowNameResolution = false;
  static constexpr TdxAlphaColor FDefaultColor = 0xFF7F7F7F;

  static constexpr auto Properties() {
    using T = TdxBookmarkOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(
        OptionProperty("Visibility", &T::Visibility, &T::SetVisibility, FDefaultVisibility, A::BookmarkVisibility),
        OptionProperty("Color", &T::Color, &T::SetColor, FDefaultColor, A::BookmarkColor),
        OptionProperty("AllowNameResolution", &T::AllowNameResolution, &T::SetAllowNameResolution,
                       FDefaultAllowNameResolution, A::AllowNameResolution));
  }

protected:
  TdxBookmarkOptions() = default;

private:
  TzaDiveDizuBookmarkVisibility FVisibility{};
  TdxAlphaColor FColor{};
  bool FAllowNameResolution{};
};

// Colours and visibility for range permissions, plus a class-wide source of editor colours. The
// two parts are independent: GetColor reads none of the object's fields, and a reset does not
// rewind its index.
class TdxRangePermissionOptions : public TzaDiveDizuNotificationOptionsT<TdxRangePermissionOptions> {
public:
  TzaDiveDizuRangePermissionVisibility Visibility() const { return FVisibility; }
  void SetVisibility(TzaDiveDizuRangePermissionVisibility AValue) {
    SetOption(FVisibility, AValue, TzaDiveDizuOptionsAction::RangePermissionsVisibility);
  }
  TdxAlphaColor Color() const { return FColor; }
  void SetColor(TdxAlphaColor AValue) { SetOption(FColor, AValue, TzaDiveDizuOptionsAction::RangePermissionsColor); }
  TdxAlphaColor HighlightColor() const { return FHighlightColor; }
  void SetHighlightColor(TdxAlphaColor AValue) {
    SetOption(FHighlightColor, AValue, TzaDiveDizuOptionsAction::RangePermissionsHighlightColor);
  }
  TdxAlphaColor BracketsColor() const { return FBracketsColor; }
  void SetBracketsColor(TdxAlphaColor AValue) {
    SetOption(FBracketsColor, AValue, TzaDiveDizuOptionsAction::RangePermissionsBracketsColor);
  }
  TdxAlphaColor HighlightBracketsColor() const { return FHighlightBracketsColor; }
  void SetHighlightBracketsColor(TdxAlphaColor AValue) {
    SetOption(FHighlightBracketsColor, AValue, TzaDiveDizuOptionsAction::RangePermissionsHighlightBracketsColor);
  }

  // Hands out the colours that tell editors apart, one after the other, for the whole run.
  static TdxAlphaColor GetColor();
  // GetColor takes the length from this array, so only the 8 and the list have to agree. Too many
  // initialisers do not compile; too few would leave zeroed colours at the end. In a fresh run,
  // calls one to eight return the list in order and the ninth returns 0xFFD5D5FF again, so a
  // caller must keep the colour it was given.
  static constexpr std::array<TdxAlphaColor, 8> DefaultColors = {0xFFD5D5FF, 0xFFFFD5FF, 0xFFFFE6D5, 0xFFD5FFFE,
                                                                 0xFFFFFED5, 0xFFE9E9E9, 0xFFFFD5D5, 0xFFD5FFD5};

  static constexpr auto Properties() {
    using T = TdxRangePermissionOptions;
    using A = TzaDiveDizuOptionsAction;
    // BracketsColor and Color have equal defaults but separate literals, so changing one leaves
    // the other alone.
    return std::make_tuple(
        OptionProperty("Visibility", &T::Visibility, &T::SetVisibility, TzaDiveDizuRangePermissionVisibility::Auto,
                       A::RangePermissionsVisibility),
        OptionProperty("Color", &T::Color, &T::SetColor, 0xFF7F7F7F, A::RangePermissionsColor),
        OptionProperty("HighlightColor", &T::HighlightColor, &T::SetHighlightColor, 0xFFFFFED5,
                       A::RangePermissionsHighlightColor),
        OptionProperty("BracketsColor", &T::BracketsColor, &T::SetBracketsColor, 0xFF7F7F7F,
                       A::RangePermissionsBracketsColor),
        OptionProperty("HighlightBracketsColor", &T::HighlightBracketsColor, &T::SetHighlightBracketsColor, 0xFFA4A000,
                       A::RangePermissionsHighlightBracketsColor));
  }

protected:
  TdxRangePermissionOptions() = default;

private:
  // One index for the whole program. It may stand at 8 between calls, one past the last colour, so
  // GetColor has to check it before using it and not after.
  inline static size_t FColorIndex = 0;

  TzaDiveDizuRangePermissionVisibility FVisibility{};
  TdxAlphaColor FColor{};
  TdxAlphaColor FBracketsColor{};
  TdxAlphaColor FHighlightColor{};
  TdxAlphaColor FHighlightBracketsColor{};
};

// Two independent switches with opposite defaults: after a reset AutoDetectDocumentCulture is true
// and IgnoreNoProof is false, so only the first differs from its zeroed field.
class TdxSpellCheckerOptions : public TzaDiveDizuNotificationOptionsT<TdxSpellCheckerOptions> {
public:
  bool AutoDetectDocumentCulture() const { return FAutoDetectDocumentCulture; }
  void SetAutoDetectDocumentCulture(bool AValue) {
    SetOption(FAutoDetectDocumentCulture, AValue, TzaDiveDizuOptionsAction::AutoDetectDocumentCulture);
  }
  bool IgnoreNoProof() const { return FIgnoreNoProof; }
  void SetIgnoreNoProof(bool AValue) { SetOption(FIgnoreNoProof, AValue, TzaDiveDizuOptionsAction::IgnoreNoProof); }

  static constexpr auto Properties() {
    using T = TdxSpellCheckerOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(
        OptionProperty("AutoDetectDocumentCulture", &T::AutoDetectDocumentCulture, &T::SetAutoDetectDocumentCulture,
                       true, A::AutoDetectDocumentCulture),
        OptionProperty("IgnoreNoProof", &T::IgnoreNoProof, &T::SetIgnoreNoProof, false, A::IgnoreNoProof));
  }

protected:
  TdxSpellCheckerOptions() = default;

private:
  bool FAutoDetectDocumentCulture{};
  bool FIgnoreNoProof{};
};

// One switch, true after a reset and false before it. Its table entry gives no write modes, so
// reset and assignment follow the defaults of OptionProperty.
class TdxAutoCorrectOptions : public TzaDiveDizuNotificationOptionsT<TdxAutoCorrectOptions> {
public:
  bool DetectUrls() const { return FDetectUrls; }
  void SetDetectUrls(bool AValue) { SetOption(FDetectUrls, AValue, TzaDiveDizuOptionsAction::DetectUrls); }

  static constexpr auto Properties() {
    using T = TdxAutoCorrectOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(OptionProperty("DetectUrls", &T::DetectUrls, &T::SetDetectUrls, true, A::DetectUrls));
  }

protected:
  TdxAutoCorrectOptions() = default;

private:
  bool FDetectUrls{};
};

// Who the current user is, for range permissions. The password is never stored with the settings.
class TdxAuthenticationOptions : public TzaDiveDizuNotificationOptionsT<TdxAuthenticationOptions> {
public:
  const TdxString& UserName() const { return FUserName; }
  // Name, group and e-mail each have their own action, so a change of group can be told from a
  // change of name. Changing the whole identity takes several calls, and in between the object
  // holds a mixture, such as a new name with the old group.
  void SetUserName(const TdxString& AValue) {
    SetOption(FUserName, AValue, TzaDiveDizuOptionsAction::AuthenticationUserName);
  }
  const TdxString& Group() const { return FGroup; }
  void SetGroup(const TdxString& AValue) { SetOption(FGroup, AValue, TzaDiveDizuOptionsAction::AuthenticationGroup); }
  const TdxString& EMail() const { return FEMail; }
  void SetEMail(const TdxString& AValue) { SetOption(FEMail, AValue, TzaDiveDizuOptionsAction::AuthenticationEMail); }
  const TdxString& Password() const { return FPassword; }
  void SetPassword(const TdxString& AValue) {
    SetOption(FPassword, AValue, TzaDiveDizuOptionsAction::AuthenticationPassword);
  }

  static constexpr auto Properties() {
    using T = TdxAuthenticationOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(OptionProperty("UserName", &T::UserName, &T::SetUserName, u"", A::AuthenticationUserName),
                           OptionProperty("Group", &T::Group, &T::SetGroup, u"", A::AuthenticationGroup),
                           OptionProperty("EMail", &T::EMail, &T::SetEMail, u"", A::AuthenticationEMail),
                           OptionProperty("Password", &T::Password, &T::SetPassword, u"", A::AuthenticationPassword));
  }

protected:
  TdxAuthenticationOptions() = default;

private:
  TdxString FUserName;
  TdxString FGroup;
  TdxString FEMail;
  TdxString FPassword;
};

// Table layout of one view; each view gives its own defaults.
class TdxViewLayoutOptionsBase : public TzaDiveDizuNotificationOptions {
public:
  bool AllowTablesToExtendIntoMargins() const { return FAllowTablesToExtendIntoMargins; }
  bool MatchHorizontalTableIndentsToTextEdge() const { return FMatchHorizontalTableIndentsToTextEdge; }
  // DoReset reads this, so a reset needs a finished concrete object. Called from this class's
  // constructor, it would not reach the view's answer.
  virtual bool GetDefaultAllowTablesToExtendIntoMargins() const = 0;
  virtual bool GetDefaultMatchHorizontalTableIndentsToTextEdge() const = 0;
  // Virtual, so a view can change what setting means. DoReset and AssignValues go through these
  // setters instead of writing the fields, so an override covers reset and copy as well.
  virtual void SetAllowTablesToExtendIntoMargins(bool AValue) {
    SetOption(FAllowTablesToExtendIntoMargins, AValue, TzaDiveDizuOptionsAction::AllowTablesToExtendIntoMargins);
  }
  virtual void SetMatchHorizontalTableIndentsToTextEdge(bool AValue) {
    SetOption(FMatchHorizontalTableIndentsToTextEdge, AValue,
              TzaDiveDizuOptionsAction::MatchHorizontalTableIndentsToTextEdge);
  }
  // Copies both values from any view's object, without an update bracket.
  void Assign(const TzaDiveDizuNotificationOptions* ASource) override;

protected:
  TdxViewLayoutOptionsBase() = default;
  // Resets the base part first and then sets both flags to the view's defaults: true and false for
  // the draft view, false and false for print layout.
  void DoReset() override;
  // A source that is not a view layout object contributes only what the base class copies.
  // Otherwise the current values are taken, not the defaults: a print layout object that copies
  // true from a draft one goes back to false at its next reset.
  void AssignValues(const TzaDiveDizuNotificationOptions& ASource) override;

private:
  bool FAllowTablesToExtendIntoMargins = false;
  bool FMatchHorizontalTableIndentsToTextEdge = false;
};

// Supplies the draft view's defaults and nothing else; storage, reset and copying are inherited.
class TdxDraftViewLayoutOptions : public TdxViewLayoutOptionsBase {
public:
  // An answer, not state: the setter does not affect it, so a reset can return to it.
  bool GetDefaultAllowTablesToExtendIntoMargins() const override { return true; }
  bool GetDefaultMatchHorizontalTableIndentsToTextEdge() const override { return false; }

protected:
  TdxDraftViewLayoutOptions() = default;
};

// The one view here whose tables stay out of the margins by default; the two others answer true.
class TdxPrintLayoutViewLayoutOptions : public TdxViewLayoutOptionsBase {
public:
  bool GetDefaultAllowTablesToExtendIntoMargins() const override { return false; }
  bool GetDefaultMatchHorizontalTableIndentsToTextEdge() const override { return false; }

protected:
  TdxPrintLayoutViewLayoutOptions() = default;
};

// Gives the same answers as the draft view but is a type of its own, so the two can be created,
// held and changed apart.
class TdxSimpleViewLayoutOptions : public TdxViewLayoutOptionsBase {
public:
  bool GetDefaultAllowTablesToExtendIntoMargins() const override { return true; }
  bool GetDefaultMatchHorizontalTableIndentsToTextEdge() const override { return false; }

protected:
  TdxSimpleViewLayoutOptions() = default;
};

// One table-layout object per view; a change in any of them reaches this
// object's subscribers with the view's identifier.
class TzaDiveDizuLayoutOptions : public TzaDiveDizuNotificationOptions {
public:
  // The view accessors dereference without a test, so CreateInnerOptions must have run. The
  // non-const overload hands out the live object: changes made through it use its own setters and
  // are passed on by the subscription.
  const TdxDraftViewLayoutOptions& DraftView() const { return *FDraftView; }
  TdxDraftViewLayoutOptions& DraftView() { return *FDraftView; }
  // Copies the values into the existing object instead of replacing it, so references already
  // handed out stay valid and the subscription stays in place.
  void SetDraftView(const TdxDraftViewLayoutOptions& AValue) { FDraftView->Assign(&AValue); }
  const TdxPrintLayoutViewLayoutOptions& PrintLayoutView() const { return *FPrintLayoutView; }
  TdxPrintLayoutViewLayoutOptions& PrintLayoutView() { return *FPrintLayoutView; }
  void SetPrintLayoutView(const TdxPrintLayoutViewLayoutOptions& AValue) { FPrintLayoutView->Assign(&AValue); }
  const TdxSimpleViewLayoutOptions& SimpleView() const { return *FSimpleView; }
  TdxSimpleViewLayoutOptions& SimpleView() { return *FSimpleView; }
  void SetSimpleView(const TdxSimpleViewLayoutOptions& AValue) { FSimpleView->Assign(&AValue); }

protected:
  TzaDiveDizuLayoutOptions() = default;
  // Overriding a factory lets a derived class supply its own kind of view options. An override
  // must not return null, because SubscribeInnerOptions and DoReset dereference the result.
  virtual std::unique_ptr<TdxDraftViewLayoutOptions> CreateDraftViewLayoutOptions();
  virtual std::unique_ptr<TdxPrintLayoutViewLayoutOptions> CreatePrintLayoutViewLayoutOptions();
  virtual std::unique_ptr<TdxSimpleViewLayoutOptions> CreateSimpleViewLayoutOptions();
  // Builds the base's inner objects and then the three views. Running it again would replace the
  // views, leaving earlier references dangling and the new objects unwatched until
  // SubscribeInnerOptions runs.
  void CreateInnerOptions() override;
  // Watches each view, so that a change inside one is passed on from here. This covers the objects
  // that exist at that moment; a view put in place later would need watching too.
  void SubscribeInnerOptions() override;
  // Resets the views one by one, so each returns to its own defaults and not to a common set.
  void DoReset() override;

private:
  std::unique_ptr<TdxDraftViewLayoutOptions> FDraftView;
  std::unique_ptr<TdxPrintLayoutViewLayoutOptions> FPrintLayoutView;
  std::unique_ptr<TdxSimpleViewLayoutOptions> FSimpleView;
};

// Holds the visibility that both kinds of ruler have. The horizontal ruler adds a table of its own
// to this one; the vertical ruler takes it as it is.
class TdxRulerOptions : public TzaDiveDizuNotificationOptionsT<TdxRulerOptions> {
public:
  TzaDiveDizuRulerVisibility Visibility() const { return FVisibility; }
  void SetVisibility(TzaDiveDizuRulerVisibility AValue) {
    SetOption(FVisibility, AValue, TzaDiveDizuOptionsAction::Visibility);
  }

  static constexpr auto Properties() {
    using T = TdxRulerOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(OptionProperty("Visibility", &T::Visibility, &T::SetVisibility,
                                          TzaDiveDizuRulerVisibility::Auto, A::Visibility));
  }

protected:
  TdxRulerOptions() = default;

private:
  TzaDiveDizuRulerVisibility FVisibility{};
};

// The second template argument makes TdxRulerOptions the base, so Visibility is inherited.
// Properties here hides the one in the base, and its table lists just the three flags added by
// this class; an entry for Visibility belongs in the base's table.
class TdxHorizontalRulerOptions : public TzaDiveDizuNotificationOptionsT<TdxHorizontalRulerOptions, TdxRulerOptions> {
public:
  bool ShowTabs() const { return FShowTabs; }
  void SetShowTabs(bool AValue) { SetOption(FShowTabs, AValue, TzaDiveDizuOptionsAction::ShowTabs); }
  bool ShowLeftIndent() const { return FShowLeftIndent; }
  void SetShowLeftIndent(bool AValue) { SetOption(FShowLeftIndent, AValue, TzaDiveDizuOptionsAction::ShowLeftIndent); }
  bool ShowRightIndent() const { return FShowRightIndent; }
  void SetShowRightIndent(bool AValue) {
    SetOption(FShowRightIndent, AValue, TzaDiveDizuOptionsAction::ShowRightIndent);
  }

  static constexpr auto Properties() {
    using T = TdxHorizontalRulerOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(
        OptionProperty("ShowTabs", &T::ShowTabs, &T::SetShowTabs, true, A::ShowTabs),
        OptionProperty("ShowLeftIndent", &T::ShowLeftIndent, &T::SetShowLeftIndent, true, A::ShowLeftIndent),
        OptionProperty("ShowRightIndent", &T::ShowRightIndent, &T::SetShowRightIndent, true, A::ShowRightIndent));
  }

protected:
  TdxHorizontalRulerOptions() = default;

private:
  bool FShowTabs{};
  bool FShowLeftIndent{};
  bool FShowRightIndent{};
};

// Adds no option: looking up Properties here finds the table of TdxRulerOptions. The separate type
// lets the compiler tell vertical settings from horizontal ones. An option of its own would call
// for the template base over TdxRulerOptions, as the horizontal ruler has.
class TdxVerticalRulerOptions : public TdxRulerOptions {
protected:
  TdxVerticalRulerOptions() = default;
};

// Holds the tooltip switch and the modifier keys that the click test looks at.
class TdxHyperlinkOptions : public TzaDiveDizuNotificationOptionsT<TdxHyperlinkOptions> {
public:
  bool ShowToolTip() const { return FShowToolTip; }
  void SetShowToolTip(bool AValue) { SetOption(FShowToolTip, AValue, TzaDiveDizuOptionsAction::ShowToolTip); }
  TShortCut ModifierKeys() const { return FModifierKeys; }
  void SetModifierKeys(TShortCut AValue) { SetOption(FModifierKeys, AValue, TzaDiveDizuOptionsAction::ModifierKeys); }
  bool ShouldSerializeModifierKeys() const { return FModifierKeys != ModifierKeysCtrl; }
  void ResetModifierKeys() { SetModifierKeys(ModifierKeysCtrl); }

  // Ctrl held: the Ctrl key's own code, which the click test takes for the Ctrl flag.
  static constexpr TShortCut DefaultModifierKeys = 17;
  static constexpr TShortCut ModifierKeysCtrl = 0x4000;

  static constexpr auto Properties() {
    using T = TdxHyperlinkOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(
        OptionProperty("ShowToolTip", &T::ShowToolTip, &T::SetShowToolTip, true, A::ShowToolTip),
        OptionProperty("ModifierKeys", &T::ModifierKeys, &T::SetModifierKeys, DefaultModifierKeys, A::ModifierKeys));
  }

protected:
  TdxHyperlinkOptions() = default;

private:
  // Zero until a reset writes 17 from the table; ShowToolTip goes from false to true in the same
  // reset.
  TShortCut FModifierKeys{};
  bool FShowToolTip{};
};
