// Font caches, the installed-font scan, font substitution and the cache manager.
#include "foundation/dxFontHelpers.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <optional>
#include <thread>
#include <unordered_map>

namespace {

// The fonts substitution tries first for a character of a code page, upper-cased.
struct TSubstituteFont {
  // Both bounds are inclusive, so one row can serve a run of pages: the row 1250 to 1259 gives
  // page 1251 TIMES NEW ROMAN.
  int32_t FirstCodePage;
  int32_t LastCodePage;
  std::u16string_view FontName;
};
constexpr TSubstituteFont SubstituteFonts[] = {
    {874, 874, u"TAHOMA"},   {932, 932, u"MS MINCHO"},     {936, 936, u"MS SONG"},
    {949, 949, u"GULIMCHE"}, {950, 950, u"NEW MINGLIU"}, {1250, 1259, u"TIMES NEW ROMAN"},
};

// The rows are tried in order and the first that holds the page wins. An empty view means the page
// has no substitute, which GetCharCodePage uses to pass over such pages.
std::u16string_view SubstituteFontForCodePage(int32_t ACodePage) {
  for (const auto& entry : SubstituteFonts)
    if (entry.FirstCodePage <= ACodePage && ACodePage <= entry.LastCodePage) return entry.FontName;
  return {};
}

constexpr int32_t CharsetQueryDoubleFontSize = 24;  // 12 points
constexpr int32_t CharacterSetDoubleFontSize = 20;  // 10 points
constexpr float LoaderFontSize = 22;

}  // namespace

// Walks CodePageCharsets in its own order and settles on the first page that both has a substitute
// font and can encode the character. A character that no such page can encode gets the system's
// ANSI page.
int32_t TdxFontLink::GetCharCodePage(char16_t ACharacter) {
  // Trying the encodings took most of a load whose text needs substitute fonts (a round trip
  // through each code page for every character), so each character's answer is kept.
  constexpr int32_t Unknown = 0;
  // Kept apart from 0 so that a fruitless search is remembered too. The ANSI page is filled in
  // only on return, never stored for such a character.
  constexpr int32_t NoCodePage = -1;
  // One slot for every char16_t value, so the index needs no check. Static zero initialisation
  // makes each slot start as Unknown.
  static std::array<std::atomic<int32_t>, 0x10000> known{};
  std::atomic<int32_t>& slot = known[ACharacter];
  // Relaxed order is enough because a slot stands alone and guards no other data. Two threads may
  // search for the same character at once, but both work from the same table and store the same
  // page.
  int32_t codePage = slot.load(std::memory_order_relaxed);
  if (codePage == Unknown) {
    codePage = NoCodePage;
    for (const auto& entry : CodePageCharsets) {
      // The page serves to pick a substitute in FindSubstituteFontCore, so a page without one
      // would end the search with nothing to offer.
      if (SubstituteFontForCodePage(entry.CodePage).empty()) continue;
      const TdxEncoding* encoding = TdxEncoding::GetEncoding(entry.CodePage);
      if (encoding && encoding->CanEncode(ACharacter)) {
        codePage = entry.CodePage;
        break;
      }
    }
    slot.store(codePage, std::memory_order_relaxed);
  }
  return codePage == NoCodePage ? GetAnsiCodePage() : codePage;
}

// ---------------------------------------------------------------------------

// Scans the installed fonts once, holding the class lock for the whole scan
// so that substitution and new caches wait for the complete lists.
class TdxFontCache::TTrueTypeFontLoader {
public:
  TTrueTypeFontLoader() : FThread([this] { Execute(); }) {}
  // The flag is raised before the wait so that the scan stops at the next font instead of loading
  // the rest. The join is required, since destroying a joinable std::thread terminates the
  // program.
  ~TTrueTypeFontLoader() {
    FTerminated = true;
    WaitFor();
  }
  TTrueTypeFontLoader(const TTrueTypeFontLoader&) = delete;
  TTrueTypeFontLoader& operator=(const TTrueTypeFontLoader&) = delete;

  // Several threads may wait at once, but a thread can be joined only once. The lock lets one
  // caller join while the others queue behind it, after which they find the thread no longer
  // joinable and return.
  void WaitFor() {
    std::lock_guard lock(FWaitLock);
    if (FThread.joinable()) FThread.join();
  }

private:
  bool CanContinue() const { return !FTerminated; }

  // Runs on the scanning thread, where an escaping exception would terminate the program, hence
  // the catch of everything.
  void Execute() noexcept {
    try {
      Scan(ClassState());
    } catch (...) {
      // A failed scan keeps the fonts found so far.
    }
  }

  void Scan(TClassState& AState);

  // Atomic because the destroying thread writes it while the scanning thread reads it.
  std::atomic<bool> FTerminated{false};
  std::mutex FWaitLock;
  std::thread FThread;  // last: it starts once the members above exist
};

// The one state shared by all caches. Lock covers the dictionaries and Substitutes, LoaderLock
// covers Loader, and ManagerLock covers the two cache lists. A thread that holds Lock must not
// wait for an unfinished scan, because the scan needs Lock to proceed.
struct TdxFontCache::TClassState {
  // The font layer is read first, so that it outlives this state.
  TClassState() { InitializeFontLayer(); }

  // Guards both dictionaries; the scan and substitution re-enter it.
  std::recursive_mutex Lock;
  // Keyed by upper-cased name. Besides the scanned fonts it holds the names GetFontCharacterSet
  // was asked for, so a name found here need not be an installed font.
  TdxFontCharacterSetMap NameToCharacterSetMap;
  TdxTrueTypeFontInfoMap SystemTrueTypeFonts;
  // The substitutions found, by source name as asked and character: a run of text in a
  // script its font lacks asks for every character. Emptied whenever a dictionary
  // grows, since an answer depends on every font known.
  struct TSubstitute {
    TdxString FontName;
    TdxFontCharacterSet* CharacterSet;
    // False when the search yielded no set; FindSubstituteFont then leaves its caller's pointer as
    // it was.
    bool HasCharacterSet;
  };
  std::unordered_map<TdxString, std::unordered_map<char16_t, TSubstitute>> Substitutes;
  TdxUnicodeRangeInfo UnicodeRangeInfo;
  std::mutex LoaderLock;
  std::unique_ptr<TTrueTypeFontLoader> Loader;
  // The manager's caches go first at shutdown, then the scan, then the dictionaries.
  std::mutex ManagerLock;
  std::vector<std::unique_ptr<TdxFontCache>> OfficeItems;
  std::vector<std::unique_ptr<TdxFontCache>> VCLItems;
};

void TdxFontCache::TTrueTypeFontLoader::Scan(TClassState& AState) {
  std::lock_guard lock(AState.Lock);
  // Both dictionaries are about to grow, so answers found before the scan could be out of date.
  AState.Substitutes.clear();
  AddSystemTrueTypeFonts(EnumFontFaces(), AState.SystemTrueTypeFonts);
  for (const auto& [name, info] : AState.SystemTrueTypeFonts) {
    // Checked once per font, since loading a font is the slow part. Stopping here leaves the
    // character sets incomplete, which happens only when the loader is being destroyed.
    if (!CanContinue()) return;
    // A set already present stays, because GetFontCharacterSet may have handed out a pointer to
    // it.
    if (AState.NameToCharacterSetMap.count(name)) continue;
    // A font whose set can't be made remains in SystemTrueTypeFonts without an entry here, which
    // is why FindSubstituteFontCore looks in both maps.
    if (auto characterSet = CreateInstalledFontCharacterSet(name))
      AState.NameToCharacterSetMap.emplace(name, std::move(characterSet));
  }
}

// The local static is built on first use, and the language makes concurrent first calls wait for
// one construction.
TdxFontCache::TClassState& TdxFontCache::ClassState() {
  static TClassState state;
  return state;
}

// Starts the scan and returns without waiting, so the work can run in the background before the
// first cache is needed. Later calls find the loader and do nothing.
void TdxFontCache::InitializeClass() {
  TClassState& state = ClassState();
  std::lock_guard lock(state.LoaderLock);
  if (!state.Loader) state.Loader = std::make_unique<TTrueTypeFontLoader>();
}

// Starts the scan if nobody has, then blocks until it ends. The scanning thread must never get
// here, as it would wait for itself.
void TdxFontCache::CheckInitialize() {
  TClassState& state = ClassState();
  std::lock_guard lock(state.LoaderLock);
  if (!state.Loader) state.Loader = std::make_unique<TTrueTypeFontLoader>();
  state.Loader->WaitFor();
}

void TdxFontCache::AddSystemTrueTypeFonts(const std::vector<TdxFontFace>& AFaces, TdxTrueTypeFontInfoMap& AFonts) {
  for (const auto& face : AFaces) {
    if (!face.TrueType) continue;
    TdxString name = InvariantUpperCase(face.FamilyName);
    // Names starting with @ are the vertical-writing variants of East Asian fonts and are not
    // listed as families. For a family with several faces the first TrueType face decides the
    // entry, and its flags stand for the whole family.
    if (name.empty() || name.front() == u'@' || AFonts.count(name)) continue;
    const int32_t fontType = TdxTrueTypeFontInfo::TrueTypeFontType |
                             (face.Symbol ? TdxTrueTypeFontInfo::SymbolCharsetFlag : 0) |
                             (face.FixedPitch ? TdxTrueTypeFontInfo::FixedPitchFlag : 0);
    AFonts.emplace(std::move(name), std::make_unique<TdxTrueTypeFontInfo>(face.FamilyName, fontType));
  }
}

std::unique_ptr<TdxFontCharacterSet> TdxFontCache::CreateInstalledFontCharacterSet(const TdxString& AFontName) {
  TdxString actualName;
  // Passing false for the office fonts matters: with true, GetActualFontName could call
  // IsSystemTrueTypeFont, which waits for the very scan this runs in.
  const TdxPlatformFontHandle font = TdxGdiFontHelper::CreateFont(AFontName, {}, false, actualName, 1, LoaderFontSize);
  TdxOutlineTextMetric outline;
  if (!font || !font->GetOutlineTextMetrics(outline)) return nullptr;
  return std::make_unique<TdxFontCharacterSet>(TdxFontInfo::GetFontUnicodeRanges(*font), outline.Panose);
}

// The list carries plain pointers to infos that the class state still owns, so callers must not
// delete them.
TdxTrueTypeFontList TdxFontCache::CreateSystemTrueTypeFonts() {
  CheckInitialize();
  TClassState& state = ClassState();
  std::lock_guard lock(state.Lock);
  // Keyed upper-cased, so the map's order is the order of names ignoring case.
  TdxTrueTypeFontList fonts;
  // The text shown is the family name in its own spelling; the upper-cased key only sets the
  // order.
  for (const auto& [name, info] : state.SystemTrueTypeFonts) fonts.emplace_back(info->FontName(), info.get());
  return fonts;
}

// The name is compared as given, so the caller must upper-case it: ARIAL can be found, Arial
// can't.
bool TdxFontCache::IsSystemTrueTypeFont(const TdxString& AUpperCaseName) {
  CheckInitialize();
  TClassState& state = ClassState();
  std::lock_guard lock(state.Lock);
  return state.SystemTrueTypeFonts.count(AUpperCaseName) != 0;
}

// ---------------------------------------------------------------------------

TdxFontCache::TdxFontCache(TdxDocumentLayoutUnit AUnit, bool AUseOfficeFonts, float ADpi)
    : FUnit(AUnit),
      FUnitConverter(TdxDocumentLayoutUnitConverter::CreateConverter(AUnit, ADpi)),
      FMeasurer(std::make_unique<TdxFontInfoMeasurer>(FUnitConverter.get())),
      FUseOfficeFonts(AUseOfficeFonts) {
  // Waiting here means the scan is over before any member function runs. GetFontCharacterSet
  // relies on that: it builds a font info while holding Lock, and that may lead back to
  // CheckInitialize.
  CheckInitialize();
}

TdxFontCache::~TdxFontCache() = default;

// Sizes come in half points, so 24 means 12 points, and stay doubled all the way to TdxFontInfo,
// which halves them. The letter spacing comes in twips and is turned into whole layout units.
int32_t TdxFontCache::CalcFontIndex(const TdxString& AFontName, int32_t ADoubleFontSize, TFontStyles AFontStyle,
                                    TdxCharacterFormattingScript AScript, int32_t ALetterSpacing) {
  // Exact: a font made at a rounded size measures the text wider or narrower than it is.
  const float size = FUnitConverter->PointsToFontUnitsF(static_cast<float>(ADoubleFontSize));
  const int32_t spacing = FUnitConverter->TwipsToLayoutUnits(ALetterSpacing);
  switch (AScript) {
    case TdxCharacterFormattingScript::Subscript: return CalcSubscriptFontIndex(AFontName, size, AFontStyle, spacing);
    case TdxCharacterFormattingScript::Superscript:
      return CalcSuperscriptFontIndex(AFontName, size, AFontStyle, spacing);
    default: return CalcNormalFontIndex(AFontName, size, AFontStyle, spacing);
  }
}

int32_t TdxFontCache::CalcNormalFontIndex(const TdxString& AFontName, float ASize, TFontStyles AFontStyle,
                                          int32_t ALetterSpacing) {
  // A base index of -1 marks a font that is not a script of another.
  return CalcFontIndexCore(AFontName, ASize, AFontStyle, TdxCharacterFormattingScript::Normal, -1, ALetterSpacing);
}

int32_t TdxFontCache::CalcSubscriptFontIndex(const TdxString& AFontName, float ASize, TFontStyles AFontStyle,
                                             int32_t ALetterSpacing) {
  return CalcScriptFontIndex(AFontName, ASize, AFontStyle, TdxCharacterFormattingScript::Subscript, ALetterSpacing);
}

int32_t TdxFontCache::CalcSuperscriptFontIndex(const TdxString& AFontName, float ASize, TFontStyles AFontStyle,
                                               int32_t ALetterSpacing) {
  return CalcScriptFontIndex(AFontName, ASize, AFontStyle, TdxCharacterFormattingScript::Superscript, ALetterSpacing);
}

// The script font is made at the base font's sub- or superscript height in
// whole font units, passed as a double size.
int32_t TdxFontCache::CalcScriptFontIndex(const TdxString& AFontName, float ASize, TFontStyles AFontStyle,
                                          TdxCharacterFormattingScript AScript, int32_t ALetterSpacing) {
  // The base is asked for without the caller's letter spacing, so script fonts that differ only in
  // spacing share one base. It must exist first, since its metrics give the script font's height
  // and offset.
  const int32_t baseIndex = CalcNormalFontIndex(AFontName, ASize, AFontStyle);
  const TdxFontInfo& base = *GetItem(baseIndex);
  const TdxSize scriptSize =
      AScript == TdxCharacterFormattingScript::Subscript ? base.SubscriptSize() : base.SuperscriptSize();
  // With a scale of 0.75 and a script height of 8 the size is 6. It is passed on as 12, which
  // TdxFontInfo halves to 6 and divides by 0.75, giving an em height of 8 again.
  const int32_t size = TdxRounding::Round(TdxExtended(FUnitConverter->GetFontSizeScale()) * scriptSize.cy);
  return CalcFontIndexCore(AFontName, 2.0f * size, AFontStyle, AScript, baseIndex, ALetterSpacing);
}

int32_t TdxFontCache::CalcFontIndexCore(const TdxString& AFontName, float ASize, TFontStyles AFontStyle,
                                        TdxCharacterFormattingScript AScript, int32_t ABaseFontIndex,
                                        int32_t ALetterSpacing) {
  // The spacing goes into the name's half of the key, which a match checks anyway.
  const uint64_t key = CalcHash(AFontName, TdxRounding::Round(ASize), AFontStyle, AScript) ^
                       uint64_t(static_cast<uint32_t>(ALetterSpacing) * 0x9E3779B1u) << 32;
  // Looking up before taking FLock lets a request for a known font go through while another thread
  // is busy creating one.
  if (const int32_t index = FindFontIndex(key, AFontName, ABaseFontIndex, ALetterSpacing); index >= 0) return index;
  std::lock_guard lock(FLock);
  // Another thread may have added the same font between the first lookup and the lock. Without
  // this second look the font would be stored twice under two indexes.
  if (const int32_t index = FindFontIndex(key, AFontName, ABaseFontIndex, ALetterSpacing); index >= 0) return index;
  // Built before AddFontInfo takes FItemsLock, so lookups are not held up by the slow creation.
  auto fontInfo = std::make_unique<TdxFontInfo>(*FMeasurer, AFontName, ASize, AFontStyle, true, FUseOfficeFonts);
  fontInfo->FLetterSpacing = ALetterSpacing;
  if (ABaseFontIndex >= 0) AttachToBase(*fontInfo, AScript, ABaseFontIndex);
  return AddFontInfo(key, std::move(fontInfo));
}

// A key match is not enough: the name hash has 28 bits, and a script font
// belongs to the one base font its offsets were computed against.
int32_t TdxFontCache::FindFontIndex(uint64_t AKey, std::u16string_view AFontName, int32_t ABaseFontIndex,
                                    int32_t ALetterSpacing) const {
  std::shared_lock lock(FItemsLock);
  // Different fonts can share a key, so each entry under it is compared. Style, script and rounded
  // size are not, as the key's low half carries them.
  for (auto [item, last] = FIndexHash.equal_range(AKey); item != last; ++item) {
    const TdxFontInfo& fontInfo = *GetItem(item->second);
    if (fontInfo.FBaseFontIndex == ABaseFontIndex && fontInfo.FLetterSpacing == ALetterSpacing &&
        InvariantSameText(fontInfo.FName, AFontName))
      return item->second;
  }
  return -1;
}

int32_t TdxFontCache::AddFontInfo(uint64_t AKey, std::unique_ptr<TdxFontInfo> AFontInfo) {
  std::unique_lock lock(FItemsLock);
  // Recorded under the same lock as the font itself; GetCharsetByFontName depends on this entry
  // appearing once a font has been made.
  FCharsets[InvariantUpperCase(AFontInfo->Name())] = AFontInfo->Charset();
  const int32_t index = FItems.PushBack(std::move(AFontInfo));
  FIndexHash.emplace(AKey, index);
  return index;
}

// Places a script font against its base so that it sits on the base's line.
void TdxFontCache::AttachToBase(TdxFontInfo& AScriptFont, TdxCharacterFormattingScript AScript,
                                int32_t ABaseFontIndex) const {
  const TdxFontInfo& base = *GetItem(ABaseFontIndex);
  if (AScript == TdxCharacterFormattingScript::Superscript) {
    // Offsets grow downwards, so a superscript's is negative. With a base ascent of 15, an offset
    // of -7 and a script ascent of 10, 15 - 7 - 10 = -2: the script would rise 2 above the base's
    // top, so its offset becomes 10 - 15 = -5.
    const bool aboveBase = base.AscentAndFree() + base.FSuperscriptOffset.Y - AScriptFont.AscentAndFree() < 0;
    AScriptFont.FSuperscriptOffset.Y =
        aboveBase ? AScriptFont.AscentAndFree() - base.AscentAndFree() : base.FSuperscriptOffset.Y;
  } else {
    // Keeps the script's bottom within the base's line. With base ascent 15, spacing 20 and offset
    // 4, and script ascent 10 and spacing 13, the limit is 10 + 20 - 13 - 15 = 2, so 2 replaces 4.
    AScriptFont.FSubscriptOffset.Y =
        std::min(base.FSubscriptOffset.Y, AScriptFont.AscentAndFree() + base.FLineSpacing - AScriptFont.FLineSpacing -
                                              base.AscentAndFree());
  }
  AScriptFont.FBaseFontIndex = ABaseFontIndex;
}

// The name's hash fills the high 32 bits. In the low half the script starts at bit 0, the style at
// bit 2 and the size at bit 6, so a size of 24 adds 24 << 6 = 1536.
uint64_t TdxFontCache::CalcHash(std::u16string_view AFontName, int32_t ASize, TFontStyles AFontStyle,
                                TdxCharacterFormattingScript AScript) {
  // Upper-casing gives spellings that differ only in case the same key, in line with the
  // comparison in FindFontIndex.
  const uint32_t hash = ElfHash(InvariantUpperCase(AFontName));
  const uint32_t low =
      uint32_t(AScript) | uint32_t(AFontStyle.ToBits()) << 2 | static_cast<uint32_t>(ASize) << 6;
  return uint64_t(hash) << 32 | low;
}

// The cache keeps ownership of the returned font. An index outside the list, including the -1 that
// FindFontIndex gives for no match, throws.
TdxFontInfo* TdxFontCache::GetItem(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= FItems.Count()) TzaDiveDizuExceptions::ThrowArgumentException(u"AIndex", AIndex);
  return FItems[AIndex].get();
}

int32_t TdxFontCache::Count() const {
  return FItems.Count();
}

int32_t TdxFontCache::GetCharsetByFontName(const TdxString& AFontName) {
  const TdxString upperName = InvariantUpperCase(AFontName);
  // The shared lock ends with each call of the lambda. Were it still held at CalcFontIndex,
  // AddFontInfo would wait forever for exclusive access.
  auto find = [&]() -> std::optional<int32_t> {
    std::shared_lock lock(FItemsLock);
    const auto found = FCharsets.find(upperName);
    if (found == FCharsets.end()) return std::nullopt;
    return found->second;
  };
  if (const auto charset = find()) return *charset;
  // Called for its side effect: adding the font records its charset, which the second lookup then
  // reads. The size has no bearing on the answer.
  CalcFontIndex(upperName, CharsetQueryDoubleFontSize, {}, TdxCharacterFormattingScript::Normal);
  return find().value_or(TdxFontCharsets::Default);
}

bool TdxFontCache::ShouldUseDefaultFontToDrawInvisibleCharacter(TdxFontInfo& AFontInfo, char16_t ACharacter) {
  // The range table is filled by its constructor and only read here, so the class lock isn't
  // taken; CanDrawCharacter guards its own results.
  return AFontInfo.CanDrawCharacter(ClassState().UnicodeRangeInfo, ACharacter);
}

// ---------------------------------------------------------------------------

TdxFontCharacterSet* TdxFontCache::GetFontCharacterSet(const TdxString& AFontName) {
  TClassState& state = ClassState();
  std::lock_guard lock(state.Lock);
  TdxString upperName = InvariantUpperCase(AFontName);
  if (const auto found = state.NameToCharacterSetMap.find(upperName); found != state.NameToCharacterSetMap.end())
    return found->second.get();
  auto characterSet = CreateFontCharacterSet(AFontName);
  if (!characterSet) return nullptr;
  state.Substitutes.clear();
  return state.NameToCharacterSetMap.emplace(std::move(upperName), std::move(characterSet)).first->second.get();
}

std::unique_ptr<TdxFontCharacterSet> TdxFontCache::CreateFontCharacterSet(const TdxString& AFontName) const {
  // The font info lives only for this call; the set is built from its ranges and PANOSE and keeps
  // no link to it.
  const TdxFontInfo fontInfo(*FMeasurer, AFontName, CharacterSetDoubleFontSize, {}, true, FUseOfficeFonts);
  return std::make_unique<TdxFontCharacterSet>(fontInfo.GetFontCharacterRanges(), fontInfo.Panose());
}

void TdxFontCache::FindSubstituteFont(const TdxString& ASourceFontName, char16_t ACharacter, TdxString& AFontName,
                                      TdxFontCharacterSet*& AFontCharacterSet) {
  TClassState& state = ClassState();
  std::lock_guard lock(state.Lock);
  // Added is true only for the first request of this name and character, so the search below runs
  // once until Substitutes is cleared.
  auto [found, added] = state.Substitutes[ASourceFontName].try_emplace(ACharacter);
  TClassState::TSubstitute& substitute = found->second;
  if (added) {
    substitute.CharacterSet = nullptr;
    // The search must not clear Substitutes, for example by calling GetFontCharacterSet, because
    // the reference held here points into it.
    substitute.FontName = FindSubstituteFontCore(ASourceFontName, ACharacter, substitute.CharacterSet);
    substitute.HasCharacterSet = substitute.CharacterSet != nullptr;
  }
  AFontName = substitute.FontName;
  // The caller's pointer keeps its value when the search gave no set, as happens when the source
  // font is installed and the code-page step is skipped.
  if (substitute.HasCharacterSet) AFontCharacterSet = substitute.CharacterSet;
}

TdxString TdxFontCache::FindSubstituteFontCore(const TdxString& ASourceFontName, char16_t ACharacter,
                                               TdxFontCharacterSet*& AFontCharacterSet) {
  TClassState& state = ClassState();
  const TdxString sourceName = InvariantUpperCase(ASourceFontName);
  // Only a font that isn't installed takes the code-page route; an installed one that lacks the
  // character goes straight to the PANOSE comparison. A character of page 874, for instance,
  // proposes TAHOMA.
  if (!state.SystemTrueTypeFonts.count(sourceName)) {
    const TdxString candidate(SubstituteFontForCodePage(TdxFontLink::GetCharCodePage(ACharacter)));
    const auto candidateSet = state.NameToCharacterSetMap.find(candidate);
    if (state.SystemTrueTypeFonts.count(candidate) && candidateSet != state.NameToCharacterSetMap.end()) {
      AFontCharacterSet = candidateSet->second.get();
      if (AFontCharacterSet->ContainsChar(ACharacter)) return candidate;
    }
  }
  // The installed font nearest to the source by PANOSE that has the character.
  const auto source = state.NameToCharacterSetMap.find(sourceName);
  // Without a set for the source there is no PANOSE to measure from, so the asked name comes back
  // unchanged.
  if (source == state.NameToCharacterSetMap.end()) return ASourceFontName;
  // Remains the answer if no known font has the character.
  TdxString nearestName = ASourceFontName;
  int32_t nearest = INT32_MAX;
  for (const auto& [name, characterSet] : state.NameToCharacterSetMap) {
    if (!characterSet->ContainsChar(ACharacter)) continue;
    const int32_t distance = TdxFontCharacterSet::CalculatePanoseDistance(*source->second, *characterSet);
    // On equal distances the font met first stays.
    if (distance >= nearest) continue;
    nearest = distance;
    nearestName = name;
    // Distances are sums of squares, so nothing can beat zero.
    if (distance == 0) break;
  }
  return nearestName;
}

// ---------------------------------------------------------------------------

TdxFontCache* TdxFontCacheManager::GetOfficeFontCache(TdxDocumentLayoutUnit AUnit, float ADpi) {
  // Office and VCL caches live in separate lists because GetCache compares only unit converters
  // and could not tell the two kinds apart.
  return GetCache(TdxFontCache::ClassState().OfficeItems, AUnit, true, ADpi);
}

TdxFontCache* TdxFontCacheManager::GetVCLFontCache(TdxDocumentLayoutUnit AUnit, float ADpi) {
  return GetCache(TdxFontCache::ClassState().VCLItems, AUnit, false, ADpi);
}

TdxFontCache* TdxFontCacheManager::GetCache(std::vector<std::unique_ptr<TdxFontCache>>& AItems,
                                            TdxDocumentLayoutUnit AUnit, bool AUseOfficeFonts, float ADpi) {
  // A throwaway converter made just for comparison: caches are matched by how they convert, so
  // equal converters share one cache.
  const auto converter = TdxDocumentLayoutUnitConverter::CreateConverter(AUnit, ADpi);
  std::lock_guard lock(TdxFontCache::ClassState().ManagerLock);
  for (const auto& cache : AItems)
    if (cache->UnitConverter().Equals(converter.get())) return cache.get();
  // The cache's constructor may wait for the font scan with ManagerLock held, so other requests
  // for a cache wait as well.
  AItems.push_back(std::make_unique<TdxFontCache>(AUnit, AUseOfficeFonts, ADpi));
  // The list owns the cache. Because it holds unique_ptrs, pointers given out earlier stay valid
  // when the vector grows.
  return AItems.back().get();
}
