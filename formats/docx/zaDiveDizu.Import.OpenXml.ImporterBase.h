#pragma once

// The importer bases of the WordprocessingML reader: the destination stack and its read
// loop, the per-story state, the main-document frame and the attribute value parsers.

#include "formats/core/zaDiveDizu.Import.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Destinations.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Numbering.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Styles.h"
#include "formats/docx/zaDiveDizu.OpenXml.Vocabulary.h"
#include "foundation/zaDiveDizu.Utils.Number.h"
#include "model/zaDiveDizu.Import.Core.h"
#include "platform/Platform.Memory.h"
#include "platform/Platform.ResourceStrings.h"

#include <any>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The DOCX reader's messages, registered under the engine's key.
#define ZADIVEDIZU_IMPORT_OPENXML_STRS(X) \
  X(szaDiveDizuImportOpenXmlInvalidFile, u"Invalid OpenXml file") \
  X(szaDiveDizuImportOpenXmlDamagedPackage, u"Invalid OpenXml file. %s") \
  X(szaDiveDizuImportOpenXmlPackagesNestTooDeeply, u"The document's embedded packages nest too deeply.")

ZADIVEDIZU_IMPORT_OPENXML_STRS(VELMO_DECLARE_RESOURCE_STRING)

class TdxSection;
class TdxStream;
class TdxXmlReader;
class TdxXmlBasedDocumentImporterOptions;

class TdxDestinationBasedImporter : public TdxDocumentModelImporter {
public:
  using TdxDocumentModelImporter::TdxDocumentModelImporter;

  virtual bool GetIgnoreParseErrors() const { return false; }

  void PushDestination(TdxDestinationPtr ADestination) { FDestinationStack.Push(std::move(ADestination)); }
  TdxDestinationPtr PopDestination() { return FDestinationStack.Pop(); }
  // The top destination's Peek; none when the stack is empty.
  TdxDestinationPtr PeekDestination() const;
  TdxDestinationStack& DestinationStack() { return FDestinationStack; }

  // Keeps AObject alive until EndCollectGarbage.
  void AddToGarbageCollector(std::any AObject) { FObjectsToDelete.push_back(std::move(AObject)); }
  void BeginCollectGarbage() {}
  void EndCollectGarbage() { FObjectsToDelete.clear(); }

private:
  TdxDestinationStack FDestinationStack;
  std::vector<std::any> FObjectsToDelete;
};

class TdxDestinationAndXmlBasedImporter : public TdxDestinationBasedImporter {
public:
  // The integer that stands for "no value" throughout the readers.
  static constexpr int32_t NoValue = std::numeric_limits<int32_t>::min();
  // The single that stands for "no value".
  static constexpr float NullSingleValue = -std::numeric_limits<float>::max();

  using TdxDestinationBasedImporter::TdxDestinationBasedImporter;

  virtual bool GetCreateEmptyDocumentOnLoadError() const { return true; }
  // Forward to the first element of that qualified name; false also for malformed XML.
  virtual bool ReadToRootElement(TdxXmlReader& AReader, std::string_view AName);
  virtual bool ReadToRootElement(TdxXmlReader& AReader, std::string_view AName, std::string_view ANs);
  // The same, but malformed XML raises the reader's error.
  static bool FindRootElement(TdxXmlReader& AReader, std::string_view AName, std::string_view ANs);
  virtual void ImportMainDocument(TdxXmlReader& AReader, TdxStream* ABaseStream);
  // Reads the part whose root element the reader stands on; AInitialDestination stands
  // for that element. Malformed XML raises "Invalid OpenXml file": a part cut short at
  // the error would load as if it were whole.
  virtual void ImportContent(TdxXmlReader& AReader, TdxDestinationPtr AInitialDestination);
  virtual std::unique_ptr<TdxXmlReader> CreateXmlReader(TdxStream& AStream);
  // "1", "on", "true" and "0", "off", "false"; anything else is an invalid file.
  virtual bool ConvertToBool(std::string_view AValue) = 0;
  // A W attribute (WordprocessingML main namespace) and an attribute of namespace ANs.
  virtual std::string ReadAttribute(TdxXmlReader& AReader, std::string_view AAttributeName) = 0;
  virtual std::string ReadAttribute(TdxXmlReader& AReader, std::string_view AAttributeName, std::string_view ANs) = 0;

  // Value parsers. A W attribute is read by ReadAttribute, a plain one by its name as
  // written; absent attributes read as empty.
  bool GetWpSTOnOffValue(TdxXmlReader& AReader, std::string_view AName, bool ADefault = true);
  bool GetOnOffValue(TdxXmlReader& AReader, std::string_view AName, bool ADefault = true);
  bool GetOnOffValue(std::string_view AValue, bool ADefault);
  std::optional<bool> GetWpSTOnOffNullValue(TdxXmlReader& AReader, std::string_view AName);
  int32_t GetWpSTIntegerValue(TdxXmlReader& AReader, std::string_view AName, int32_t ADefault = NoValue,
                              TdxNumberStyles AStyles = IntegerStyles());
  int32_t GetIntegerValue(TdxXmlReader& AReader, std::string_view AName, int32_t ADefault = NoValue,
                          TdxNumberStyles AStyles = IntegerStyles());
  int32_t GetIntegerValue(std::string_view AValue, TdxNumberStyles AStyles, int32_t ADefault);
  int32_t GetIntegerValueInPoints(TdxXmlReader& AReader, std::string_view AName, int32_t ADefault);
  float GetFloatValueInPoints(TdxXmlReader& AReader, std::string_view AName, float ADefault);
  float GetFloatValue(std::string_view AValue, TdxNumberStyles AStyles, float ADefault);
  float GetWpSTFloatValue(TdxXmlReader& AReader, std::string_view AName, std::string_view ANs, float ADefault,
                          TdxNumberStyles AStyles = FloatStyles());
  float GetWpSTFloatValue(TdxXmlReader& AReader, std::string_view AName, float ADefault,
                          TdxNumberStyles AStyles = FloatStyles());
  virtual double GetWpDoubleValue(TdxXmlReader& AReader, std::string_view AName, double ADefault);
  int64_t GetLongValue(TdxXmlReader& AReader, std::string_view AName);

  static TdxNumberStyles IntegerStyles();
  static TdxNumberStyles FloatStyles();
  // A plain attribute: the one whose name is exactly AName, whatever its namespace.
  static std::string ReadPlainAttribute(TdxXmlReader& AReader, std::string_view AName);
  // AValue without XML white space at either end.
  static std::string_view TrimBlanks(std::string_view AValue);

  // What reading the parts may add to the process's memory; without one, no limit.
  const std::shared_ptr<const TdxMemoryBudget>& MemoryBudget() const { return FMemoryBudget; }
  void SetMemoryBudget(std::shared_ptr<const TdxMemoryBudget> AValue) { FMemoryBudget = std::move(AValue); }

protected:
  virtual void BeforeImportMainDocument() {}
  virtual void BeginSetMainDocumentContent() = 0;
  virtual void EndSetMainDocumentContent() = 0;
  virtual void SetMainDocumentEmptyContent() = 0;
  virtual void ImportMainDocument(TdxXmlReader& AReader);
  virtual void AfterImportMainDocument() {}
  virtual TdxDestinationPtr CreateMainDocumentDestination() = 0;
  virtual void ProcessCurrentDestination(TdxXmlReader& AReader);

private:
  std::optional<double> ParseDouble(std::string_view AValue) const;
  // Empty: ADefault; not a number: an invalid file.
  double RequiredDouble(const std::string& AValue, double ADefault);

  TdxStream* FBaseStream = nullptr;
  std::shared_ptr<const TdxMemoryBudget> FMemoryBudget;
};

class TzaDiveDizuDestinationAndXmlBasedImporter : public TdxDestinationAndXmlBasedImporter {
public:
  TzaDiveDizuDestinationAndXmlBasedImporter(TdxDocumentModel* ADocumentModel,
                                            std::shared_ptr<IdxImporterOptions> AOptions);
  ~TzaDiveDizuDestinationAndXmlBasedImporter() override;

  bool GetIgnoreParseErrors() const override;
  virtual std::string_view GetWordProcessingNamespaceConst() const = 0;
  virtual void PushCurrentPieceTable(TdxPieceTable* APieceTable);
  virtual TdxPieceTable* PopCurrentPieceTable();
  virtual void InsertBookmarks();
  virtual void InsertRangePermissions();
  virtual void ResetPositionCharacterProperties();
  // What a story needs once its content is read: the empty last paragraph taken off, the
  // collected bookmarks and permissions inserted, the tables normalised.
  virtual void CompleteCurrentPieceTable();
  // The model index of the character style with that w:styleId, or -1.
  virtual int32_t LookupCharacterStyleIndex(std::string_view AStyleId) = 0;

  TdxImportPieceTableInfo& GetPieceTableInfo() const { return *FPieceTableInfos.back(); }
  TdxPieceTable* GetPieceTable() const;
  TdxImportInputPosition& GetPosition() const { return GetPieceTableInfo().Position(); }
  std::stack<std::unique_ptr<TdxImportFieldInfo>>& GetFieldInfoStack() const {
    return GetPieceTableInfo().FieldInfoStack();
  }
  TdxImportPieceTableInfoBase::TBookmarks& GetBookmarks() const { return GetPieceTableInfo().Bookmarks(); }
  TdxImportPieceTableInfoBase::TRangePermissions& GetRangePermissions() const {
    return GetPieceTableInfo().RangePermissions();
  }
  std::stack<TdxTable*>& GetTableStack() const { return GetPieceTableInfo().TableStack(); }
  TdxDocumentModel& GetDocumentModel() const;
  TdxXmlBasedDocumentImporterOptions& GetOptions() const;

  TdxSection* CurrentSection() const { return FCurrentSection; }
  void SetCurrentSection(TdxSection* AValue) { FCurrentSection = AValue; }

protected:
  void BeforeImportMainDocument() override;
  void BeginSetMainDocumentContent() override;
  void EndSetMainDocumentContent() override;
  void SetMainDocumentEmptyContent() override;
  void AfterImportMainDocument() override;

private:
  TdxSection* FCurrentSection = nullptr;
  std::vector<std::unique_ptr<TdxImportPieceTableInfo>> FPieceTableInfos;
};

class TdxWordProcessingMLBaseImporter : public TzaDiveDizuDestinationAndXmlBasedImporter {
public:
  using TzaDiveDizuDestinationAndXmlBasedImporter::TzaDiveDizuDestinationAndXmlBasedImporter;

  const TdxWordProcessingMLVocabulary& Vocabulary() const { return TdxWordProcessingMLVocabulary::Instance(); }
  virtual std::string_view GetOfficeNamespace() const = 0;

  std::string ReadAttribute(TdxXmlReader& AReader, std::string_view AAttributeName) override;
  std::string ReadAttribute(TdxXmlReader& AReader, std::string_view AAttributeName, std::string_view ANs) override;
  bool ConvertToBool(std::string_view AValue) override;
  // Raises "Invalid OpenXml file".
  [[noreturn]] void ThrowInvalidFile() override;
  using TdxDestinationAndXmlBasedImporter::ReadToRootElement;
  bool ReadToRootElement(TdxXmlReader& AReader, std::string_view AName) override;

  // "auto" and the empty colour give ADefault.
  virtual TdxAlphaColor ParseColor(std::string_view AValue, TdxAlphaColor ADefault) const;
  virtual TdxAlphaColor ParsePresetColor(std::string_view AValue, TdxAlphaColor ADefault) const;

  TdxAlphaColor GetWpSTColorValue(TdxXmlReader& AReader, std::string_view AName,
                                  TdxAlphaColor ADefault = TdxAlphaColors::Empty);
  std::optional<TdxAlphaColor> GetWpSTColorOrNullValue(TdxXmlReader& AReader, std::string_view AName);
  TdxAlphaColor GetColorValue(TdxXmlReader& AReader, std::string_view AName,
                              TdxAlphaColor ADefault = TdxAlphaColors::Empty);
  TdxAlphaColor GetPresetColorValue(TdxXmlReader& AReader, std::string_view AName,
                                    TdxAlphaColor ADefault = TdxAlphaColors::Empty);
  // A VML colour: "#", a bracketed colour index and blanks removed, a highlight name or
  // hexadecimal digits made six long.
  TdxAlphaColor GetMSWordColorValue(TdxXmlReader& AReader, std::string_view AName);
  TdxShadingPattern GetShadingPatternDef(TdxXmlReader& AReader, std::string_view AName, TdxShadingPattern ADefault);

  template <typename T>
  T GetWpEnumValueCore(std::string_view AValue, const TdxMLDictionary<T>& ATable, T ADefault) const {
    return ATable.GetKeyByStringDef(AValue, ADefault);
  }
  template <typename T>
  T GetWpEnumValue(TdxXmlReader& AReader, std::string_view AName, const TdxMLDictionary<T>& ATable, T ADefault) {
    const std::string value = ReadAttribute(AReader, AName);
    return value.empty() ? ADefault : GetWpEnumValueCore(value, ATable, ADefault);
  }
  // The colour whose OpenXml or WordML form is AValue.
  TdxAlphaColor GetWpEnumValueCore(std::string_view AValue, const TdxColorMLDictionary& ATable,
                                   TdxAlphaColor ADefault) const;

  // The readers that the body's handlers make; a concrete importer may make its own.
  virtual TdxDestinationPtr CreateParagraphDestination();
  virtual TdxDestinationPtr CreateRunDestination();
  virtual TdxDestinationPtr CreateVersionDestination();
  // The model index of the style with that w:styleId, or -1. The styles part's reader
  // records the ids; before it, no id matches.
  virtual int32_t LookupParagraphStyleIndex(std::string_view AStyleId);
  int32_t LookupCharacterStyleIndex(std::string_view AStyleId) override;
  virtual int32_t LookupTableStyleIndex(std::string_view AStyleId);
  virtual int32_t LookupTableCellStyleIndex(std::string_view AStyleId);
  // The model numbering list of the w:num with that id, or -1: before the numbering
  // part, and for a w:num whose abstract list does not exist.
  virtual int32_t LookupNumberingListIndex(int32_t ANumberingId);

  // What the styles and numbering parts recorded, for one load.
  TdxOpenXmlStyleInfoCollection& GetParagraphStyleInfos() { return FParagraphStyleInfos; }
  TdxOpenXmlStyleInfoCollection& GetCharacterStyleInfos() { return FCharacterStyleInfos; }
  TdxOpenXmlStyleInfoCollection& GetNumberingStyleInfos() { return FNumberingStyleInfos; }
  TdxOpenXmlStyleInfoCollection& GetTableStyleInfos() { return FTableStyleInfos; }
  TdxOpenXmlStyleInfoCollection& GetTableCellStyleInfos() { return FTableCellStyleInfos; }
  TdxOpenXmlAbstractNumberingInfoCollection& GetAbstractListInfos() { return FAbstractListInfos; }
  TdxOpenXmlNumberingListInfoCollection& GetListInfos() { return FListInfos; }
  // Whether the first default-flagged style of that type has been applied.
  bool FDefaultCharacterStyleProcessed = false;
  bool FDefaultParagraphStyleProcessed = false;
  bool FDefaultTableStyleProcessed = false;
  bool FDefaultTableCellStyleProcessed = false;

  // After the styles part: bases, then character-paragraph links and next styles.
  void CreateStylesHierarchy();
  void LinkStyles();
  // After the numbering part.
  void CreateNumberingLists();
  void LinkParagraphStylesWithNumberingLists();
  void LinkNumberingListStyles();

  int32_t TableDepth() const { return FTableDepth; }
  bool GetInsideTable() const { return FTableDepth > 0; }
  void BeginTable() { ++FTableDepth; }
  void EndTable() { --FTableDepth; }

  // The settings' gutter above the text, read before the body adds the sections it holds for.
  bool GetGutterAtTop() const { return FGutterAtTop; }
  void SetGutterAtTop(bool AValue) { FGutterAtTop = AValue; }

private:
  int32_t LookupStyleIndexCore(std::string_view AStyleId, const TdxOpenXmlStyleInfoCollection& AInfos) const;
  void AppendNumberingList(TdxOpenXmlNumberingListInfo& AInfo, int32_t AAbstractListIndex);

  int32_t FTableDepth = 0;
  bool FGutterAtTop = false;
  TdxOpenXmlStyleInfoCollection FParagraphStyleInfos;
  TdxOpenXmlStyleInfoCollection FCharacterStyleInfos;
  TdxOpenXmlStyleInfoCollection FNumberingStyleInfos;
  TdxOpenXmlStyleInfoCollection FTableStyleInfos;
  TdxOpenXmlStyleInfoCollection FTableCellStyleInfos;
  TdxOpenXmlAbstractNumberingInfoCollection FAbstractListInfos;
  TdxOpenXmlNumberingListInfoCollection FListInfos;
};
