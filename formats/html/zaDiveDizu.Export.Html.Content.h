#pragma once

// The HTML writer's content: the walk of the main story into web controls, one
// element per paragraph, spans of text with their formatting as CSS, and list
// elements for numbered and bulleted paragraphs.

#include "formats/html/zaDiveDizu.Export.Html.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "platform/Platform.Unicode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IdxListLevel;
class TdxAbstractNumberingList;
class TdxBorderInfo;
class TdxDocumentModel;
class TdxParagraph;
class TdxField;
class TdxHyperlinkInfo;
class TdxOfficeImage;
class TdxTableInfo;
class TdxWidthUnit;
struct TdxVerticalMergeCellProperties;
enum class TdxVerticalAlignment : uint8_t;
enum class TzaDiveDizuTableRowAlignment : uint8_t;
enum class TdxBorderLineStyle : uint8_t;

// The character formatting of one text span. The font is kept by name and style,
// which is what its CSS says.
struct TdxHtmlExporterTextProperties {
  std::u16string FFontName;
  bool FBold = false;
  bool FItalic = false;
  TdxAlphaColor FForeColor = 0xFF000000;
  TdxAlphaColor FBackColor = 0x00FFFFFF;
  bool FUnderline = false;
  bool FStrikeout = false;
  bool FAllCaps = false;
  TdxCharacterFormattingScript FScript = TdxCharacterFormattingScript::Normal;
  int32_t FDoubleFontSize = 24;
  int32_t FSpacing = 0;  // letter spacing, model units

  // Empty colours become opaque black and transparent white.
  static TdxAlphaColor ActualForeColor(TdxAlphaColor AColor) { return AColor == 0 ? 0xFF000000 : AColor; }
  static TdxAlphaColor ActualBackColor(TdxAlphaColor AColor) { return AColor == 0 ? 0x00FFFFFF : AColor; }
  // Every field but the script.
  bool Equals(const TdxHtmlExporterTextProperties& AOther) const;
};

// Formatting as CSS text.
class TdxHtmlStyleHelper {
public:
  // Special characters to references, tabs to the marker.
  static std::u16string PreprocessHtmlContentText(std::u16string_view AText, std::u16string_view ATabMarker);
  // At most two decimals, invariant.
  static std::u16string FormatNumber(double AValue);
  static std::u16string GetHtmlSizeInPoints(double ASize) { return FormatNumber(ASize) + u"pt"; }
  static std::u16string GetHtmlSizeInPercents(int32_t AValue) { return IntToStr(AValue) + u"%"; }
  // "name:value" pairs joined by the separator.
  static std::u16string CreateCssStyle(TdxCssStyleCollection& AStyle, std::u16string_view ASeparator);
};

// Tables, rows and cells as CSS text.
class TdxHtmlTableStyleHelper {
public:
  explicit TdxHtmlTableStyleHelper(const TdxDocumentModel& ADocumentModel) : FDocumentModel(ADocumentModel) {}
  virtual ~TdxHtmlTableStyleHelper() = default;

  void GetHtmlTableStyle(const TdxTable& ATable, TdxCssStyleCollection& AStyle) const;
  // The bottom border is the merged cell's when the cell is vertically merged.
  void GetHtmlTableCellStyle(const TdxTableCell& ACell, const TdxBorderInfo& ABottomBorder,
                             TdxCssStyleCollection& AStyle) const;
  std::u16string GetHtmlBorder(const TdxBorderInfo& ABorder) const;
  static bool IsBorderNil(const TdxBorderInfo& ABorder);
  static std::u16string_view GetHtmlBorderStyle(TdxBorderLineStyle AStyle);
  // Model units as whole pixels, fiftieths of a percent as "n%", anything else "0".
  std::u16string ConvertWidthUnitToPixels(const TdxWidthUnit& AWidth) const;
  // Model units in points, fiftieths of a percent as "n%", nothing for other types.
  std::u16string ConvertWidthUnitToPoints(const TdxWidthUnit& AWidth) const;
  double ConvertWidthUnitToPointsF(const TdxWidthUnit& AWidth) const;
  // Empty for Center, which is the default.
  static std::u16string_view GetHtmlVerticalAlignment(TdxVerticalAlignment AAlignment);
  // Empty for Left, which is the default.
  virtual std::u16string_view GetHtmlTableAlignment(TzaDiveDizuTableRowAlignment AAlignment) const;

private:
  double ToPoints(int32_t AModelUnits) const;
  const TdxDocumentModel& FDocumentModel;
};

// A link or a bookmark's target.
class TdxHtmlAnchor : public TdxHtmlGenericControl {
public:
  TdxHtmlAnchor() : TdxHtmlGenericControl(TdxHtmlTextWriterTag::A) {}
  void SetHRef(std::u16string_view AValue) { SetAttribute(u"href", std::u16string(AValue)); }
  void SetName(std::u16string_view AValue) { SetAttribute(u"name", std::u16string(AValue)); }
  void SetTarget(std::u16string_view AValue) { SetAttribute(u"target", std::u16string(AValue)); }
  void SetTitle(std::u16string_view AValue) { SetAttribute(u"title", std::u16string(AValue)); }
};

// A picture. Every picture has an "alt", empty unless a text was set; an address
// not beginning with "file://" is path-encoded when written.
class TdxWebImageControl : public TdxHtmlGenericControl {
public:
  TdxWebImageControl() : TdxHtmlGenericControl(TdxHtmlTextWriterTag::Img) {}
  std::u16string GetImageUrl() { return GetAttribute(u"src").value_or(u""); }
  void SetImageUrl(std::u16string_view AValue) { SetAttribute(u"src", std::u16string(AValue)); }
  std::u16string GetAlternateText() { return GetAttribute(u"alt").value_or(u""); }
  void SetAlternateText(std::u16string_view AValue) { SetAttribute(u"alt", std::u16string(AValue)); }
  bool GetGenerateEmptyAlternateText() { return GetAttribute(u"alt").has_value(); }
  void SetGenerateEmptyAlternateText(bool AValue);
  void AddAttributesToRender(TdxHtmlTextWriter& AWriter) override;
};

// The address and the size attributes of pictures, converting the kinds browsers
// do not show (metafiles, icons, memory bitmaps) into bitmaps of the displayed size.
class TdxOfficeHtmlImageHelper {
public:
  TdxOfficeHtmlImageHelper(const TdxDocumentModel& ADocumentModel, const TdxHtmlDocumentExporterOptions& AOptions);
  static bool ShouldConvertImage(TdxOfficeImage& AImage);
  // ADisplayedSize in model units. False when the repository gives no address.
  bool ApplyImageProperties(TdxWebImageControl& AImageControl, TdxOfficeImage& AImage, bool AKeepSize,
                            bool AAlwaysWriteSize, IdxOfficeImageRepository& ARepository,
                            const TdxSize& ADisplayedSize);
  // The picture drawn stretched into a transparent white bitmap of the size in pixels.
  static std::unique_ptr<TdxOfficeImage> CreateBitmapFromSourceImage(TdxOfficeImage& AImage, const TdxSize& ASize);
  void SetResolution(float AHorizontal, float AVertical) {
    FHorizontalResolution = AHorizontal;
    FVerticalResolution = AVertical;
  }

private:
  const TdxDocumentModel& FDocumentModel;
  const TdxHtmlDocumentExporterOptions& FOptions;
  float FHorizontalResolution = 96;
  float FVerticalResolution = 96;
};

// One end of a bookmark at a place of its own, which the writer may move so that
// anchors nest; the model position follows the runs split for the export.
class TdxVisitableDocumentIntervalBoundaryProxy : public TdxVisitableDocumentIntervalBoundary {
public:
  TdxVisitableDocumentIntervalBoundaryProxy(std::unique_ptr<TdxVisitableDocumentIntervalBoundary> ABoundary,
                                            TdxPieceTable& APieceTable, int32_t ABookmarkIndex);
  TdxBookmarkBoundaryOrder GetOrder() const override { return FBoundary->GetOrder(); }
  TdxDocumentModelPosition& GetPosition() const override;
  void Export(IdxDocumentIntervalBoundaryExporter& AExporter) override { FBoundary->Export(AExporter); }
  int32_t LogPosition() const { return FPosition; }
  void ChangePosition(int32_t ALogPosition) { FPosition = ALogPosition; }
  int32_t BookmarkIndex() const { return FBookmarkIndex; }

private:
  std::unique_ptr<TdxVisitableDocumentIntervalBoundary> FBoundary;
  TdxPieceTable& FPieceTable;
  int32_t FPosition;
  int32_t FBookmarkIndex;
  mutable std::unique_ptr<TdxDocumentModelPosition> FModelPosition;
};

// The bookmarks and permissions at their own places split the runs; the bookmarks'
// proxies, moved so that no bookmark anchor starts or ends inside a link and
// overlapping bookmarks follow one another, are what the writer writes.
class TdxHtmlVisitableDocumentIntervalBasedObjectBoundaryIterator
    : public TdxVisitableDocumentIntervalBasedObjectBoundaryIterator {
public:
  TdxHtmlVisitableDocumentIntervalBasedObjectBoundaryIterator(TdxPieceTable* APieceTable, bool AIncludeHiddenIntervals);
  // The proxies in document order.
  const std::vector<std::unique_ptr<TdxVisitableDocumentIntervalBoundaryProxy>>& Proxies() const { return FProxies; }

protected:
  void PopulateProxies();

private:
  // The hyperlink field whose runs hold the place; none when it lies outside links.
  TdxField* HyperlinkFieldAt(int32_t ALogPosition) const;
  int32_t FieldStart(const TdxField& AField) const;
  int32_t FieldEnd(const TdxField& AField) const;

  std::vector<std::unique_ptr<TdxVisitableDocumentIntervalBoundaryProxy>> FProxies;
};

// A list element of one abstract list at one level.
class TdxNumberingListWebControl : public TdxHtmlGenericControl {
public:
  TdxNumberingListWebControl(TdxHtmlTextWriterTag ATag, const TdxAbstractNumberingList* AList, int32_t ALevel)
      : TdxHtmlGenericControl(ATag), FAbstractList(AList), FCurrentLevelIndex(ALevel) {}
  const TdxAbstractNumberingList* AbstractList() const { return FAbstractList; }
  int32_t CurrentLevelIndex() const { return FCurrentLevelIndex; }

private:
  const TdxAbstractNumberingList* FAbstractList;
  int32_t FCurrentLevelIndex;
};

// Creates the controls and their CSS; owns every control it creates.
class TdxHtmlExportHelper {
public:
  TdxHtmlExportHelper(TdxDocumentModel& ADocumentModel, IdxScriptContainer& AScriptContainer,
                      IdxOfficeImageRepository* AImageRepository, const TdxHtmlDocumentExporterOptions& AOptions);
  virtual ~TdxHtmlExportHelper();

  TdxHtmlGenericControl& CreateTextControl(std::u16string_view AText, const TdxHtmlExporterTextProperties& AProperties,
                                           bool AForce);
  // The font unit Pixel writes sizes in whole pixels.
  void SetTextProperties(TdxHtmlControl& AControl, const TdxHtmlExporterTextProperties& AProperties, bool AForce);
  void AppendText(TdxWebControlBase& AParent, std::u16string_view AText);
  TdxHtmlGenericControl& CreateControl(TdxHtmlTextWriterTag ATag);
  virtual TdxHtmlGenericControl& CreateParagraphControl(const TdxParagraph& AParagraph, bool AIgnoreOutlineLevel,
                                                        int32_t AParentOffset, int32_t ANestingLevel);
  // A paragraph a browser does not show, holding a blank.
  TdxHtmlGenericControl& CreateHiddenParagraphControl();
  virtual TdxHtmlTextWriterTag CalculateParagraphTag(const TdxParagraph& AParagraph, bool AIgnoreOutlineLevel) const;
  TdxNumberingListWebControl& CreateNumberingListControl(const TdxParagraph& AParagraph,
                                                         const TdxAbstractNumberingList& AList, int32_t ALevel,
                                                         int32_t ACounter, bool AStart);
  virtual TdxHtmlGenericControl& CreateListLevelControl(const TdxParagraph& AParagraph,
                                                        const TdxAbstractNumberingList& AList, int32_t ACounter,
                                                        int32_t AParentOffset, int32_t ANestingLevel);
  TdxHtmlGenericControl& CreateTableControl(const TdxTable& ATable);
  TdxHtmlGenericControl& CreateTableRowControl(const TdxTableRow& ARow);
  TdxHtmlGenericControl& CreateTableCellControl(const TdxTableCell& ACell,
                                                const TdxVerticalMergeCellProperties& AMergedCellProperties);
  std::u16string ConvertWidthUnitToPixels(const TdxWidthUnit& AWidth) const {
    return FTableStyleHelper.ConvertWidthUnitToPixels(AWidth);
  }
  // A span holding the picture; the picture joins it only when it got an address.
  // AFloat: 0 none, 1 left, 2 right.
  TdxHtmlGenericControl& CreateImageControl(TdxOfficeImage& AImage, const TdxSize& ADisplayedSize, int32_t AFloat);
  // None when the picture got no address.
  TdxWebImageControl* CreateImageControlInternal(TdxOfficeImage& AImage, const TdxSize& ADisplayedSize,
                                                 int32_t AFloat);
  // The pictures that got an address so far.
  int32_t ImageControlCount() const { return FImageControlCount; }
  // The document's default character formatting: no declarations needed.
  bool IsDefaultFormatting(const TdxHtmlExporterTextProperties& AProperties) const;
  // Without an address to follow (none, or a script) the anchor has no "href".
  TdxHtmlAnchor& CreateHyperlinkControlCore(const TdxHyperlinkInfo& AInfo);
  TdxHtmlAnchor& CreateAnchor();
  // "javascript:" and "vbscript:" addresses, in any case and with blanks before them.
  static bool IsScriptAddress(std::u16string_view AUrl);
  // Where pictures get their addresses.
  IdxOfficeImageRepository* ImageRepository() const { return FImageRepository; }
  static std::u16string ConvertWhiteSpacesToOfficeSpace(std::u16string_view AText);
  static std::u16string GetHtmlListLevelType(const IdxListLevel& ALevel);

private:
  // Declarations as a class, or into the style attribute for Inline.
  void ApplyDeclarations(TdxHtmlControl& AControl, TdxCssStyleCollection& ADeclarations, std::u16string AExtra = {});
  void FillParagraphStyle(const TdxParagraph& AParagraph, int32_t AParentOffset, int32_t ANestingLevel,
                          TdxCssStyleCollection& AStyle) const;
  std::u16string CreateTabStops(const TdxParagraph& AParagraph) const;
  std::u16string GetLineHeight(const TdxParagraph& AParagraph) const;
  double ToPoints(int32_t AModelUnits) const;
  void FillCharacterStyle(const TdxHtmlExporterTextProperties& AProperties, bool AUnderlineAndStrikeout,
                          TdxCssStyleCollection& AStyle) const;
  void RemoveDefaultProperties(const TdxHtmlExporterTextProperties& AProperties, TdxCssStyleCollection& AStyle) const;
  bool IsInline() const;

  TdxDocumentModel& FDocumentModel;
  IdxScriptContainer& FScriptContainer;
  IdxOfficeImageRepository* FImageRepository;
  const TdxHtmlDocumentExporterOptions& FOptions;
  TdxHtmlExporterTextProperties FDefaults;
  TdxHtmlTableStyleHelper FTableStyleHelper;
  TdxOfficeHtmlImageHelper FImageHelper;
  std::vector<std::unique_ptr<TdxWebControlBase>> FObjectsToDelete;
  int32_t FImageControlCount = 0;
};

class TdxHtmlContentExporter : public TdxDocumentModelExporter {
public:
  TdxHtmlContentExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<TdxHtmlDocumentExporterOptions> AOptions,
                         IdxOfficeImageRepository* AImageRepository, IdxScriptContainer* AScriptContainer);
  ~TdxHtmlContentExporter() override;

  // The whole document into the parent.
  void Export(TdxWebControlBase& AParent);
  // Only the control export writes anything.
  void Export(TdxStream&) override {}
  std::unique_ptr<TdxChunkedStringBuilder> ExportSaveMemory() override { return nullptr; }
  using TdxDocumentModelExporter::Export;

protected:
  TdxHtmlExportHelper& GetExportHelper() { return *FExportHelper; }
  virtual std::unique_ptr<TdxHtmlExportHelper> CreateHtmlExportHelper(IdxOfficeImageRepository* AImageRepository,
                                                                      IdxScriptContainer& AScriptContainer);
  void PushControl(TdxWebControlBase& AControl) { FControlStack.push_back(&AControl); }
  void PopControl() { FControlStack.pop_back(); }
  TdxWebControlBase& CurrentParent() const { return *FControlStack.back(); }
  void AddControlToChild(TdxWebControlBase& AParent, TdxWebControlBase& AChild) { AParent.GetControls().Add(AChild); }
  // Writes text with its properties into the current parent.
  virtual void ExportCore(const TdxHtmlExporterTextProperties& AProperties, std::u16string_view AText);

  int32_t ExportParagraph(TdxParagraph& AParagraph) override;
  int32_t ExportTable(TdxTable& ATable) override;
  void ExportRow(TdxTableRow& ARow, TdxTable& ATable) override;
  void ExportCell(TdxTableCell& ACell, TdxTable& ATable) override;
  void ExportTextRun(TdxTextRun& ARun) override;
  void ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) override;
  void ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) override;
  void ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) override;
  // The note texts follow the main text, footnotes first.
  void ExportDocument() override;
  void ExportFootNoteRun(TdxFootNoteRun& ARun) override;
  void ExportEndNoteRun(TdxEndNoteRun& ARun) override;
  // A link to the note's text from the main text, and back from the note's text.
  virtual void ExportFootNoteRunReference(const TdxFootNoteExportInfo& AInfo, const TdxTextRunBase& ARun,
                                          const std::u16string& APrefix, const std::u16string& AFormat);
  void ExportBookmarkStart(TdxBookmark& ABookmark) override;
  void ExportBookmarkEnd(TdxBookmark& ABookmark) override;
  std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator> CreateVisitableDocumentIntervalBoundaryIterator() override;
  void PopVisitableDocumentIntervalBoundaryIterator() override;
  // Every proxy up to that place, so that a place the walk skips holds nothing back.
  void TryToExportBookmarks(int32_t ARunIndex, int32_t AOffset) override;
  // Headers and footers are not written.
  void ExportFirstPageHeader(TdxSectionHeader&, bool) override {}
  void ExportOddPageHeader(TdxSectionHeader&, bool) override {}
  void ExportEvenPageHeader(TdxSectionHeader&, bool) override {}
  void ExportFirstPageFooter(TdxSectionFooter&, bool) override {}
  void ExportOddPageFooter(TdxSectionFooter&, bool) override {}
  void ExportEvenPageFooter(TdxSectionFooter&, bool) override {}
  // A floating object is a division holding its text box's text or its picture.
  void ExportInlinePictureRun(TdxInlinePictureRun& ARun) override;
  void ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun) override;
  virtual void ExportFloatingObjectFrame(TdxFloatingObjectAnchorRun& ARun, TdxHtmlControl& AFrame);
  virtual void ExportFloatingObjectContent(TdxFloatingObjectAnchorRun& ARun);
  bool GetAllowSkipParagraphInCell() const override { return true; }

  virtual TdxHtmlExporterTextProperties CreateHtmlExporterTextProperties(const TdxTextRunBase& ARun) const;
  virtual std::u16string ProcessRunText(const TdxTextRun& ARun) const;
  // Writes the second line break browsers need when the paragraph's last text ended with one.
  void KeepTrailingLineBreak();

private:
  void ExportParagraphCore(TdxParagraph& AParagraph, TdxWebControlBase& AControl);
  // AJoined: the paragraph goes on in the line of the one before it.
  void ExportParagraphContent(TdxParagraph& AParagraph, bool AJoined);
  void ExportEmptyParagraph(TdxParagraph& AParagraph);
  // A hidden paragraph mark shows no line end: the next paragraph goes on in its line.
  bool HidesParagraphEnd(const TdxParagraph& AParagraph) const;
  bool HoldsOnlyMarksAndPictures(const TdxParagraph& AParagraph) const;
  void ExportParagraphInList(TdxParagraph& AParagraph);
  void ExportParagraphInListAsText(TdxParagraph& AParagraph, const std::vector<int32_t>& ACounters);
  bool ShouldExportAsList(const TdxParagraph& AParagraph) const;

  TdxNumberingListWebControl* CurrentList() const;
  void EnsureNumberingListControl(const TdxParagraph& AParagraph, const TdxAbstractNumberingList& AList,
                                  const std::vector<int32_t>& ACounters);
  void CreateEnclosingLists(const TdxParagraph& AParagraph, const TdxAbstractNumberingList& AList,
                            const std::vector<int32_t>& ACounters, int32_t AFromLevel);
  void CreateNumberingListControl(const TdxParagraph& AParagraph, const TdxAbstractNumberingList& AList,
                                  int32_t ALevel, int32_t ACounter);
  bool ShouldAddNumberingListStartAttribute(const TdxParagraph& AParagraph, const TdxAbstractNumberingList& AList) const;
  void IncreaseListControlNestingLevel();
  void DecreaseListControlNestingLevel();
  void ClosePreviousNumberingList();
  void CloseListsWithSmallerLevelIndex(int32_t ALevel);
  void CloseNumberingLists();
  TdxHtmlExporterTextProperties NumberingTextProperties(const TdxParagraph& AParagraph) const;
  // Runs AAction with AControl added to the current parent and pushed; the stack
  // comes back to where it was, also after a failure.
  void ExportInside(TdxWebControlBase& AControl, const std::function<void()>& AAction);

  void ExportNoteReference(TdxFootNoteExportInfoList& AInfos, const TdxTextRunBase& ARun, const std::u16string& APrefix,
                           const std::u16string& AFormat,
                           const std::function<std::unique_ptr<TdxFootNoteExportInfo>()>& ACreateInfo);
  void ExportNotes(const TdxFootNoteExportInfoList& AInfos);
  bool IsLastCreatedTextControl(TdxWebControlBase& AParent) const;
  void StartHyperlinkExport(const TdxHyperlinkInfo& AInfo, const TdxHtmlExporterTextProperties& AProperties);
  void StartHyperlinkExportCore(TdxHtmlAnchor& AAnchor);
  void FinishHyperlinkExport();
  // A link that goes on past a paragraph mark opens again in the next paragraph.
  void ReopenHyperlink();
  // A link's text is never raised or lowered as a whole.
  TdxHtmlExporterTextProperties CreateHyperlinkTextProperties(const TdxTextRunBase& ARun) const;

  std::vector<TdxWebControlBase*> FControlStack;
  int32_t FCurrentListLeftIndent = 0;
  std::unique_ptr<TdxHtmlExportHelper> FExportHelper;
  TdxWebControlBase* FLastCreatedTextControl = nullptr;
  // The text control whose text ends with a line break, while nothing else has followed.
  TdxWebControlBase* FTrailingLineBreakControl = nullptr;
  TdxHtmlExporterTextProperties FLastExportedTextProperties;
  int32_t FListControlNestingLevel = 0;
  std::vector<int32_t> FListLeftIndents;
  std::shared_ptr<TdxHtmlDocumentExporterOptions> FOptions;
  int32_t FParentListLeftIndent = 0;
  const TdxParagraph* FPreviousParagraph = nullptr;
  // The paragraph whose mark is hidden, which the next one of the same cell joins.
  TdxWebControlBase* FJoiningParagraphControl = nullptr;
  const TdxTableCell* FJoiningCell = nullptr;
  // The link being written, its field and the properties of its text.
  TdxHtmlAnchor* FHyperlinkControl = nullptr;
  const TdxHyperlinkInfo* FHyperlinkInfo = nullptr;
  const TdxField* FHyperlinkField = nullptr;
  std::optional<TdxHtmlExporterTextProperties> FHyperlinkProperties;
  // The open bookmark anchors.
  std::unordered_map<const TdxBookmark*, TdxHtmlAnchor*> FBookmarkAnchors;
  // The boundary iterators of the stories being written, innermost last.
  std::vector<TdxHtmlVisitableDocumentIntervalBasedObjectBoundaryIterator*> FBoundaryIterators;
  std::vector<size_t> FNextProxies;
  // The tables being written, innermost last.
  std::vector<std::unique_ptr<TdxTableInfo>> FTableInfos;
};
