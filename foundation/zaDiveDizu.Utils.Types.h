/*
 * Supplies the types the engine shares: the document string, counted objects with an owning
 * handle, border sets, event arguments, value queries and enumerations. A counted object starts
 * with no references; TdxReference adds one when it takes a pointer and drops it on reset or
 * destruction, and the release that reaches zero deletes the object. Code that counts by hand has
 * to pair AddReference with Release itself. Event arguments can carry an answer back, as the
 * cancel flag does.
 */
#pragma once

#include "platform/Platform.Format.h"
#include "platform/Platform.Variant.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

// Document text: UTF-16, positions and lengths in code units.
using TdxString = std::u16string;

// Base of objects whose lifetime is an explicit, thread-safe reference count
// (layout boxes, view infos, hot zones). Holding one through an interface never
// frees it; only AddReference/Release do.
class TdxReferencedObject {
public:
  TdxReferencedObject() = default;
  // Not copyable: the count belongs to one object, and a copied count would claim holders that the
  // copy doesn't have.
  TdxReferencedObject(const TdxReferencedObject&) = delete;
  TdxReferencedObject& operator=(const TdxReferencedObject&) = delete;
  // Virtual, because Release may delete through a pointer to a base class.
  virtual ~TdxReferencedObject() = default;

  // A snapshot: another thread can change the count right after it is read, so it must not decide
  // whether to delete.
  int32_t ReferenceCount() const { return FReferenceCount.load(); }

  // Null is ignored. The object must be kept alive by someone during the call, since an increment
  // can't bring back one whose count has already fallen to 0.
  static void AddReference(TdxReferencedObject* AObject) {
    if (AObject) AObject->FReferenceCount.fetch_add(1);
  }
  // Drops one reference; the thread whose release reaches exactly 0 destroys the
  // object, and the variable is cleared then.
  template <class T>
  static void Release(T*& AObject) {
    // A variable that is not the last holder keeps its address: with a count of 2, Release leaves
    // 1 and the pointer unchanged, although the caller no longer owns a reference and must not use
    // it on that ground.
    if (!AObject) return;
    // fetch_sub returns the count before the decrement, so 1 means that this was the last
    // reference. Using the returned value instead of reading the count again lets just one of two
    // racing threads delete the object. An object that was never referenced goes from 0 to -1 and
    // is not deleted.
    if (AObject->FReferenceCount.fetch_sub(1) == 1) {
      delete AObject;
      AObject = nullptr;
    }
  }

private:
  // Creating an object takes no reference, so wrapping a new one in a TdxReference brings the
  // count to 1.
  std::atomic<int32_t> FReferenceCount{0};
};

// An owning handle to a referenced object: one reference while it holds it.
template <class T>
class TdxReference {
public:
  TdxReference() = default;
  // Adds a reference and doesn't adopt the caller's: code that already holds one must still
  // release it. Being explicit, it keeps a raw pointer from silently becoming an owner.
  explicit TdxReference(T* AObject) : FObject(AObject) { TdxReferencedObject::AddReference(FObject); }
  TdxReference(const TdxReference& AOther) : TdxReference(AOther.FObject) {}
  // Takes over the reference without touching the count. The source is set to null so that its
  // destructor doesn't release the same reference.
  TdxReference(TdxReference&& AOther) noexcept : FObject(std::exchange(AOther.FObject, nullptr)) {}
  // Serves both copy and move assignment: the by-value parameter has already added or taken over
  // its reference, the swap gives it the old object, and its destructor releases that.
  // Self-assignment works too, since the count goes up by one and back down.
  TdxReference& operator=(TdxReference AOther) noexcept {
    std::swap(FObject, AOther.FObject);
    return *this;
  }
  ~TdxReference() { Reset(); }

  // The handle is emptied before the release, so an object whose destructor reaches back to this
  // handle finds it null and can't release twice. It also leaves the handle null when other
  // references remain, a case in which Release doesn't clear its variable.
  void Reset() {
    T* object = std::exchange(FObject, nullptr);
    TdxReferencedObject::Release(object);
  }
  // Borrowed: no reference is added, so the pointer is valid only while some holder keeps the
  // object alive.
  T* Get() const { return FObject; }
  // Neither this nor operator* tests for null; check the handle first where it may be empty.
  T* operator->() const { return FObject; }
  T& operator*() const { return *FObject; }
  explicit operator bool() const { return FObject != nullptr; }
  // Compares identity, not content; two empty handles are equal.
  bool operator==(const TdxReference& AOther) const { return FObject == AOther.FObject; }

private:
  T* FObject = nullptr;
};

// A set of border sides in one byte.
struct TdxBorderTypes {
  // One bit per side, so sides combine with | and are tested with &: Left | Top is 5, and 5 &
  // Vertical, which is 3, leaves 1, the left side.
  static constexpr uint8_t Left = 1;
  static constexpr uint8_t Right = 2;
  static constexpr uint8_t Top = 4;
  static constexpr uint8_t Bottom = 8;
  // Named after the direction of the border lines, not the side of the box: Horizontal is top and
  // bottom, 12, and Vertical is left and right, 3.
  static constexpr uint8_t Horizontal = Top | Bottom;
  static constexpr uint8_t Vertical = Left | Right;

  uint8_t Value = 0;

  constexpr TdxBorderTypes() = default;
  // Implicit, so a plain mask can be passed where a set is expected. Bits outside the four sides
  // are kept and count in comparisons.
  constexpr TdxBorderTypes(uint8_t AValue) : Value(AValue) {}
  constexpr TdxBorderTypes operator&(TdxBorderTypes AOther) const { return TdxBorderTypes(Value & AOther.Value); }
  constexpr bool operator==(const TdxBorderTypes&) const = default;
};

// The base of every event's arguments: created by the raiser, passed to each
// subscriber, released by the raiser.
class TdxEventArgs {
public:
  // Virtual, so derived arguments can be destroyed through a base pointer.
  virtual ~TdxEventArgs() = default;
};

// Lets a subscriber answer the raiser, which reads Cancel after the call. The flag is simply
// overwritten, so with several subscribers the last SetCancel wins and a later one can undo an
// earlier cancellation.
class TdxCancelEventArgs : public TdxEventArgs {
public:
  explicit TdxCancelEventArgs(bool ACancel = false) : FCancel(ACancel) {}
  bool Cancel() const { return FCancel; }
  void SetCancel(bool AValue) { FCancel = AValue; }

private:
  bool FCancel;
};

// Raised by the layout when it starts formatting a section.
class TdxBeginNextSectionFormattingEventArgs : public TdxEventArgs {
public:
  explicit TdxBeginNextSectionFormattingEventArgs(int32_t ASectionIndex) : FSectionIndex(ASectionIndex) {}
  int32_t SectionIndex() const { return FSectionIndex; }

private:
  int32_t FSectionIndex;
};

// Queries on tagged values, as the field engine, document variables and the
// writers ask them.
class TValueHelper {
public:
  // A date is stored as a float, so IsExtended is true for it as well; ask IsDateTime first where
  // the two must be told apart.
  static bool IsDateTime(const TdxVariant& AValue);
  static bool IsExtended(const TdxVariant& AValue);
  static bool IsInterface(const TdxVariant& AValue);
  static bool IsString(const TdxVariant& AValue);
  // Strings are read with the decimal separator of the process-wide format settings
  // or of the given ones; a text that is no number raises EPlatformConversion.
  static double ToFloat(const TdxVariant& AValue) { return ToFloat(AValue, GetFormatSettings()); }
  // ASettings matters for strings alone; other kinds are converted by the variant itself.
  static double ToFloat(const TdxVariant& AValue, const TdxFormatSettings& ASettings);
};

// Raises the not-implemented exception: "Not implemented" for an empty name, else
// "Method <name> is not implemented".
[[noreturn]] void NotImplemented(const std::u16string& AMethodName = {});

// The engine-wide enumerations.
enum class TdxCharacterFormattingScript : uint8_t { Normal = 0, Subscript = 1, Superscript = 2 };
enum class TdxDocumentCapability : uint8_t { Default = 0, Disabled = 1, Enabled = 2, Hidden = 3 };
enum class TzaDiveDizuFormattingMarkVisibility : uint8_t { Auto = 0, Visible = 1, Hidden = 2 };
enum class TdxHeightUnitType : uint8_t { Minimum = 0, Auto = 1, Exact = 2 };
// The numbers don't match those of the height units beyond Auto: 2 is Exact there and
// FiftiethsOfPercent here, so a cast between the two changes the meaning. In fiftieths, 50 % is
// 2500.
enum class TdxWidthUnitType : uint8_t { Nil = 0, Auto = 1, FiftiethsOfPercent = 2, ModelUnits = 3 };
enum class TdxPageGenerationStrategyType : uint8_t { RunningHeight = 0, FirstPageOffset = 1 };
enum class TdxDocumentLayoutResetType : uint8_t { None = 0, SecondaryLayout = 1, AllPrimaryLayout = 2, PrimaryLayoutFormPosition = 3 };
enum class TdxCompleteFormattingResult : uint8_t { Success = 0, OrphanedFloatingObjects = 1 };
enum class TdxParagraphNumerationCopyOptions : uint8_t { CopyAlways = 0, CopyIfWholeSelected = 1 };
enum class TdxDocumentModelChangeType : uint8_t { None = 0, InsertParagraph = 1, InsertText = 2, InsertInlinePicture = 3, InsertInlineCustomObject = 4, InsertFloatingObjectAnchor = 5, InsertSection = 6, ModifySection = 7, CreateEmptyDocument = 8, LoadNewDocument = 9, DeleteContent = 10, JoinRun = 11, SplitRun = 12, ToggleFieldCodes = 13, ToggleFieldLocked = 14, Fields = 15 };
enum class TdxTableAutoFitBehaviorType : uint8_t { FixedColumnWidth = 0, AutoFitToContents = 1, AutoFitToWindow = 2 };
// Not a yes/no flag: 0 is Always and 1 is Never, so a test for non-zero reads the wrong way round.
enum class TdxDefaultPropertiesCopyOptions : uint8_t { Always = 0, Never = 1 };
enum class TdxFormattingCopyOptions : uint8_t { KeepSourceFormatting = 0, UseDestinationStyles = 1 };
enum class TdxFootNotePosition : uint8_t { BottomOfPage = 0, BelowText = 1, EndOfDocument = 2, EndOfSection = 3 };
enum class TdxCornerViewInfoType : uint8_t { Normal = 0, OuterHorizontalStart = 1, OuterVerticalStart = 2, OuterHorizontalEnd = 3, OuterVerticalEnd = 4, InnerTopLeft = 5, InnerTopMiddle = 6, InnerTopRight = 7, InnerLeftMiddle = 8, InnerRightMiddle = 9, InnerBottomLeft = 10, InnerBottomMiddle = 11, InnerBottomRight = 12, InnerNormal = 13 };
// The values are bit positions, not masks: ProcessHiddenText is bit 1, mask 1 << 1 = 2. The last
// flag needs 1 << 9 = 512, so a set of them takes more than the one byte an enumerator has.
enum class TdxRowProcessingFlag : uint8_t { ProcessCharacterLines = 0, ProcessHiddenText = 1, ProcessTextHighlight = 2, ProcessSpecialTextBoxes = 3, ProcessLayoutDependentText = 4, FirstParagraphRow = 5, LastParagraphRow = 6, ContainsFootNotes = 7, ContainsEndNotes = 8, LastInvisibleEmptyCellRowAfterNestedTable = 9 }; // used as a bit set
// NotSet is 2, so a zero-initialised value means PercentBased; an unset interval has to be
// assigned explicitly.
enum class TdxTableGridIntervalType : uint8_t { PercentBased = 0, ModelUnit = 1, NotSet = 2 };
enum class TdxCanFitCurrentRowToColumnResult : uint8_t { RowFitted = 0, PlainRowNotFitted = 1, FirstCellRowNotFitted = 2, TextAreasRecreated = 3, RestartDueFloatingObject = 4 };
enum class TdxSectionPropertiesApplyType : uint8_t { WholeDocument = 0, CurrentSection = 1, SelectedSections = 2, ThisPointForward = 3 };
enum class TdxPageSetupFormInitialTabPage : uint8_t { Margins = 0, Paper = 1, Layout = 2 };
// Allowed and Forbidden are final for an operation; the next Begin returns TdxProgressIndication
// to Unknown.
enum class TdxProgressIndicationState : uint8_t { Unknown = 0, Allowed = 1, Forbidden = 2 };
// Both is 3, the union of Horizontal, 1, and Vertical, 2, so a direction can also be tested as a
// bit.
enum class TzaDiveDizuAutoSizeMode : uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
enum class TzaDiveDizuViewType : uint8_t { Simple = 0, Draft = 1, PrintLayout = 2 };
enum class TzaDiveDizuBaseValueSource : uint8_t { Auto = 0, Document = 1, Control = 2 };
enum class TdxPageBreakInsertMode : uint8_t { NewLine = 0, CurrentLine = 1 };
enum class TdxLineBreakSubstitute : uint8_t { None = 0, Paragraph = 1, Space = 2 };
// Here 1 is the off value, while in the visibility enumerations 1 is Visible; don't cast between
// them.
enum class TdxFieldsHighlightMode : uint8_t { Auto = 0, Never = 1, Always = 2 };
enum class TzaDiveDizuTableGridLinesVisibility : uint8_t { Auto = 0, Visible = 1, Hidden = 2 };
enum class TzaDiveDizuBookmarkVisibility : uint8_t { Auto = 0, Visible = 1, Hidden = 2 };
enum class TdxCalculationModeType : uint8_t { Automatic = 0, Manual = 1 };
enum class TzaDiveDizuRulerVisibility : uint8_t { Auto = 0, Visible = 1, Hidden = 2 };
enum class TzaDiveDizuScrollbarVisibility : uint8_t { Auto = 0, Visible = 1, Hidden = 2 };

// Line styles 0..26, art borders 27..190, Disabled 191. Nil: nothing given at this
// level; None: explicitly no border.
enum class TdxBorderLineStyle : uint8_t {
  // The groups are contiguous, so range tests can separate them: Inset, 26, ends the line styles,
  // and Apples, 27, to ZigZagStitch, 190, are the art borders. Disabled lies above both, so an art
  // test needs an upper bound too.
  Nil = 0, None = 1, Single = 2, Thick = 3, Double = 4, Dotted = 5, Dashed = 6, DotDash = 7,
  DotDotDash = 8, Triple = 9, ThinThickSmallGap = 10, ThickThinSmallGap = 11,
  ThinThickThinSmallGap = 12, ThinThickMediumGap = 13, ThickThinMediumGap = 14,
  ThinThickThinMediumGap = 15, ThinThickLargeGap = 16, ThickThinLargeGap = 17,
  ThinThickThinLargeGap = 18, Wave = 19, DoubleWave = 20, DashSmallGap = 21, DashDotStroked = 22,
  ThreeDEmboss = 23, ThreeDEngrave = 24, Outset = 25, Inset = 26, Apples = 27, ArchedScallops = 28,
  BabyPacifier = 29, BabyRattle = 30, Balloons3Colors = 31, BalloonsHotAir = 32,
  BasicBlackDashes = 33, BasicBlackDots = 34, BasicBlackSquares = 35, BasicThinLines = 36,
  BasicWhiteDashes = 37, BasicWhiteDots = 38, BasicWhiteSquares = 39, BasicWideInline = 40,
  BasicWideMidline = 41, BasicWideOutline = 42, Bats = 43, Birds = 44, BirdsFlight = 45,
  Cabins = 46, CakeSlice = 47, CandyCorn = 48, CelticKnotwork = 49, CertificateBanner = 50,
  ChainLink = 51, ChampagneBottle = 52, CheckedBarBlack = 53, CheckedBarColor = 54, Checkered = 55,
  ChristmasTree = 56, CirclesLines = 57, CirclesRectangles = 58, ClassicalWave = 59, Clocks = 60,
  Compass = 61, Confetti = 62, ConfettiGrays = 63, ConfettiOutline = 64, ConfettiStreamers = 65,
  ConfettiWhite = 66, CornerTriangles = 67, CouponCutoutDashes = 68, CouponCutoutDots = 69,
  CrazyMaze = 70, CreaturesButterfly = 71, CreaturesFish = 72, CreaturesInsects = 73,
  CreaturesLadyBug = 74, CrossStitch = 75, Cup = 76, DecoArch = 77, DecoArchColor = 78,
  DecoBlocks = 79, DiamondsGray = 80, DoubleD = 81, DoubleDiamonds = 82, Earth1 = 83, Earth2 = 84,
  EclipsingSquares1 = 85, EclipsingSquares2 = 86, EggsBlack = 87, Fans = 88, Film = 89,
  Firecrackers = 90, FlowersBlockPrint = 91, FlowersDaisies = 92, FlowersModern1 = 93,
  FlowersModern2 = 94, FlowersPansy = 95, FlowersRedRose = 96, FlowersRoses = 97,
  FlowersTeacup = 98, FlowersTiny = 99, Gems = 100, GingerbreadMan = 101, Gradient = 102,
  Handmade1 = 103, Handmade2 = 104, HeartBalloon = 105, HeartGray = 106, Hearts = 107,
  HeebieJeebies = 108, Holly = 109, HouseFunky = 110, Hypnotic = 111, IceCreamCones = 112,
  LightBulb = 113, Lightning1 = 114, Lightning2 = 115, MapleLeaf = 116, MapleMuffins = 117,
  MapPins = 118, Marquee = 119, MarqueeToothed = 120, Moons = 121, Mosaic = 122, MusicNotes = 123,
  Northwest = 124, Ovals = 125, Packages = 126, PalmsBlack = 127, PalmsColor = 128,
  PaperClips = 129, Papyrus = 130, PartyFavor = 131, PartyGlass = 132, Pencils = 133, People = 134,
  PeopleHats = 135, PeopleWaving = 136, Poinsettias = 137, PostageStamp = 138, Pumpkin1 = 139,
  PushPinNote1 = 140, PushPinNote2 = 141, Pyramids = 142, PyramidsAbove = 143, Quadrants = 144,
  Rings = 145, Safari = 146, Sawtooth = 147, SawtoothGray = 148, ScaredCat = 149, Seattle = 150,
  ShadowedSquares = 151, SharksTeeth = 152, ShorebirdTracks = 153, Skyrocket = 154,
  SnowflakeFancy = 155, Snowflakes = 156, Sombrero = 157, Southwest = 158, Stars = 159,
  Stars3d = 160, StarsBlack = 161, StarsShadowed = 162, StarsTop = 163, Sun = 164, Swirligig = 165,
  TornPaper = 166, TornPaperBlack = 167, Trees = 168, TriangleParty = 169, Triangles = 170,
  Tribal1 = 171, Tribal2 = 172, Tribal3 = 173, Tribal4 = 174, Tribal5 = 175, Tribal6 = 176,
  TwistedLines1 = 177, TwistedLines2 = 178, Vine = 179, Waveline = 180, WeavingAngles = 181,
  WeavingBraid = 182, WeavingRibbon = 183, WeavingStrips = 184, WhiteFlowers = 185, Woodwork = 186,
  XIllusions = 187, ZanyTriangles = 188, ZigZag = 189, ZigZagStitch = 190, Disabled = 191
};
