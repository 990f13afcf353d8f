#pragma once

// Auto-correct while typing: after an update that typed a trigger character the model
// asks the service for a correction of the word before it; providers are tried newest
// first (a web or e-mail address becomes a hyperlink, the spell checker's rule may
// replace a misspelt word). The replacement is queued for the user-interface thread,
// so it is an undo step of its own after the typing's update has finished.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "spelling/dxSpellCheckerCore.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class IdxSpellCheckerAutoCorrectCustomRule;
class TdxHyperlinkInfo;
class TdxInnerDiveDizuDocumentServer;
class TdxSpellCheckerWordIterator;
class TdxVisibleCharactersStopAtFieldsDocumentModelIterator;

// The word a provider looks at and what replaces it. Copied by value: the queued
// replacement keeps its own copy.
class TdxAutoCorrectInfoRecord : public TdxAutoCorrectInfo {
public:
  using TReplacement = std::variant<std::monostate, std::u16string, std::shared_ptr<const TdxHyperlinkInfo>>;

  // FText holds the character just before the caret.
  static TdxAutoCorrectInfoRecord Create(TdxInnerDiveDizuDocumentServer* ADocumentServer);
  static TdxAutoCorrectInfoRecord GetNull();
  bool IsNull() const override { return FIsNull; }

  TdxPieceTable* GetPieceTable() const;
  std::unique_ptr<TdxVisibleCharactersStopAtFieldsDocumentModelIterator> CreateIterator() const;
  bool GetCanDecrementStart() const { return FStart.LogPosition() != 0; }
  bool DecrementStartPosition();
  bool IncrementStartPosition();
  void DecrementEndPosition();
  void IncrementEndPosition();
  int32_t GetLength() const { return FEnd.LogPosition() - FStart.LogPosition(); }

  TReplacement FReplaceWith;
  TdxDocumentModelPosition FStart;
  TdxDocumentModelPosition FEnd;
  std::u16string FText;
  TdxInnerDiveDizuDocumentServer* FDocumentServer = nullptr;
  std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> FRule;
  bool FIsNull = false;

private:
  // The character at APos, as its run holds it.
  std::u16string CharacterAt(const TdxDocumentModelPosition& APos) const;
};

class IdxAutoCorrectProvider {
public:
  virtual ~IdxAutoCorrectProvider() = default;
  virtual TdxAutoCorrectInfoRecord CalculateAutoCorrectInfo() = 0;
};

// The service the model asks; providers are registered at the front of its list.
class TdxAutoCorrectService : public IdxAutoCorrectService {
public:
  // With the web-address and spell-checker providers, in that order.
  static std::shared_ptr<TdxAutoCorrectService> Create(TdxInnerDiveDizuDocumentServer* ADocumentServer);
  explicit TdxAutoCorrectService(TdxInnerDiveDizuDocumentServer* ADocumentServer);
  ~TdxAutoCorrectService() override;
  TdxAutoCorrectService(const TdxAutoCorrectService&) = delete;
  TdxAutoCorrectService& operator=(const TdxAutoCorrectService&) = delete;

  // The first answer that is not null; a provider that raises is passed over.
  std::unique_ptr<TdxAutoCorrectInfo> CalculateAutoCorrectInfo() override;
  void ApplyAutoCorrectInfo(TdxAutoCorrectInfo& AInfo) override;
  void RegisterProvider(std::shared_ptr<IdxAutoCorrectProvider> AProvider);
  void UnregisterProvider(const std::shared_ptr<IdxAutoCorrectProvider>& AProvider);
  int32_t ProviderCount() const { return static_cast<int32_t>(FProviders.size()); }
  TdxInnerDiveDizuDocumentServer* GetDocumentServer() const { return FDocumentServer; }

  // Registers a service for AServer in its model unless the model has one already.
  static void Register(TdxInnerDiveDizuDocumentServer& AServer);
  // Takes AServer's own service out of its model, if that is still the one registered.
  static void Unregister(TdxInnerDiveDizuDocumentServer& AServer);

  // What the queued procedures run; each replaces only while the range still holds
  // the captured word, since the text may change before the queue runs.
  static void ReplaceWithTextCore(const TdxAutoCorrectInfoRecord& AInfo, const std::u16string& AText);
  static void ReplaceWithHyperlinkCore(const TdxAutoCorrectInfoRecord& AInfo, const TdxHyperlinkInfo& AHyperlinkInfo);

private:
  // The procedure runs only while this service is still registered and alive.
  void Enqueue(const TdxAutoCorrectInfoRecord& AInfo, std::function<void(const TdxAutoCorrectInfoRecord&)> ACore);
  static bool HoldsCapturedWord(const TdxAutoCorrectInfoRecord& AInfo);
  static void ReplaceInUpdate(const TdxAutoCorrectInfoRecord& AInfo, const std::function<void(TdxPieceTable&)>& AReplace);
  static void UpdateCaretPositionX(const TdxAutoCorrectInfoRecord& AInfo);

  TdxInnerDiveDizuDocumentServer* FDocumentServer;
  std::vector<std::shared_ptr<IdxAutoCorrectProvider>> FProviders;
};

// The word between the previous separator (or the story's start) and the trigger
// character just typed, replaced by what CalculateWordReplacement gives.
class TdxConditionalWordReplaceAutoCorrectProvider : public IdxAutoCorrectProvider {
public:
  explicit TdxConditionalWordReplaceAutoCorrectProvider(TdxInnerDiveDizuDocumentServer* ADocumentServer)
      : FDocumentServer(ADocumentServer) {}

  virtual bool IsValidInitialText(const std::u16string& AText);
  virtual bool BeforeFirstGetText(TdxAutoCorrectInfoRecord& AInfo);
  virtual bool IsAutoCorrectAllowed(const TdxAutoCorrectInfoRecord&) { return true; }
  virtual bool IsSeparator(char16_t ACh);
  virtual bool IsTriggerChar(char16_t ACh);
  // Empty for no replacement.
  virtual TdxAutoCorrectInfoRecord::TReplacement CalculateWordReplacement(TdxAutoCorrectInfoRecord& AInfo) = 0;
  TdxAutoCorrectInfoRecord CalculateAutoCorrectInfo() override;

protected:
  TdxInnerDiveDizuDocumentServer* GetDocumentServer() const { return FDocumentServer; }

private:
  // Widens the start back to the word's first character; false when the story's start
  // is reached first.
  bool ExtendToWordStart(TdxAutoCorrectInfoRecord& AInfo);

  TdxInnerDiveDizuDocumentServer* FDocumentServer;
};

// Web and e-mail addresses become hyperlinks while DetectUrls is on, outside fields.
class TdxUrlAutoCorrectProvider : public TdxConditionalWordReplaceAutoCorrectProvider {
public:
  using TdxConditionalWordReplaceAutoCorrectProvider::TdxConditionalWordReplaceAutoCorrectProvider;

  bool IsAutoCorrectAllowed(const TdxAutoCorrectInfoRecord& AInfo) override;
  bool IsSeparator(char16_t ACh) override { return IsTriggerChar(ACh); }
  TdxAutoCorrectInfoRecord::TReplacement CalculateWordReplacement(TdxAutoCorrectInfoRecord& AInfo) override;
  TdxAutoCorrectInfoRecord CalculateAutoCorrectInfo() override;

  // The whole text is an e-mail or a web address (either case).
  static bool IsValidUrl(const std::u16string& AText);
  // "mailto:" goes in front of an address with an at-sign and no colon.
  static std::u16string GetNavigateUri(const std::u16string& AText);
};

// Lets the registered spell checker's auto-correct rule replace the word.
class TdxSpellCheckerAutoCorrectProvider : public TdxConditionalWordReplaceAutoCorrectProvider {
public:
  using TdxConditionalWordReplaceAutoCorrectProvider::TdxConditionalWordReplaceAutoCorrectProvider;

  TdxAutoCorrectInfoRecord::TReplacement CalculateWordReplacement(TdxAutoCorrectInfoRecord& AInfo) override;
  TdxAutoCorrectInfoRecord CalculateAutoCorrectInfo() override;

private:
  std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> FRule;
};

// The spell checker's view of one story during an auto-correct question: positions
// are log positions, words are the spell checker's words of the story.
class TdxAutoCorrectDiveDizuTextController : public IdxSpellCheckTextController {
public:
  explicit TdxAutoCorrectDiveDizuTextController(TdxPieceTable& APieceTable);
  ~TdxAutoCorrectDiveDizuTextController() override;

  IdxSpellCheckerPositionPtr CreatePosition(int32_t AActualPosition) override;
  bool GetNextWord(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish) override;
  IdxSpellCheckerPositionPtr GetSentenceFinishPosition(const IdxSpellCheckerPositionPtr& APos) override;
  IdxSpellCheckerPositionPtr GetSentenceStartPosition(const IdxSpellCheckerPositionPtr& APos) override;
  IdxSpellCheckerPositionPtr GetWordFinishPosition(const IdxSpellCheckerPositionPtr& APos) override;
  IdxSpellCheckerPositionPtr GetWordStartPosition(const IdxSpellCheckerPositionPtr& APos) override;
  std::u16string GetWord(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) override;
  bool IsRangeEditable(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) override;
  void SetSpellingArea(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish) override;

  // One iterator per story: a new one when the story is not the iterator's.
  TdxSpellCheckerWordIterator& GetWordIterator();
  void Reset();

private:
  TdxDocumentModelPosition ModelPosition(const IdxSpellCheckerPositionPtr& APos);

  TdxPieceTable* FPieceTable;
  TdxPieceTable* FWordIteratorPieceTable = nullptr;
  std::unique_ptr<TdxSpellCheckerWordIterator> FWordIterator;
  int32_t FSpellingAreaStart = 0;
  int32_t FSpellingAreaFinish = 0;
};

// The rule the spell checker applied, bound to that checker: the rule is called (after
// the correction, on undo) only while the same checker is registered, since a rule of
// a checker that is gone must not be called.
class TdxSpellCheckerBoundAutoCorrectRule : public IdxSpellCheckerAutoCorrectCustomRule {
public:
  explicit TdxSpellCheckerBoundAutoCorrectRule(std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> ARule);
  void AfterCorrect() override;
  void Undo() override;

private:
  bool IsCheckerRegistered() const;

  std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> FRule;
  IdxSpellChecker3* FSpellChecker;
};
