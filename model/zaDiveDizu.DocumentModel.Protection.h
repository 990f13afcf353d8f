#pragma once

// The document-protection password hashes of the office formats, and the check of
// whether a run of a story's text may be edited while protection is in force.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "platform/Platform.Crypto.h"

#include <cstdint>

class TdxDocumentInterval;
class TdxDocumentModel;
class TdxPieceTable;

// The published protection hashes: the 32-bit legacy key of the Word 97-2003
// formats, the salted iterated hash built on it, and the hash written beside them
// for office suites that check the password's own digest.
class TdxPasswordHashCodeCalculator {
public:
  // The legacy key with its byte order reversed; 0 for an empty password.
  static uint32_t CalculateLegacyKey(const TdxString& APassword);
  // The reversed key, least significant byte first; empty for an empty password.
  static TdxBytes CalculateLegacyPasswordHash(const TdxString& APassword);
  // Raises "Unsupported hash algorithm (Code: n)." for an algorithm it cannot compute.
  static TdxBytes CalculatePasswordHash(const TdxString& APassword, const TdxBytes& APrefix, int32_t AIterationCount,
                                        TdxHashAlgorithmType AAlgorithm);
  // The key derivation of encrypted packages: H0 = hash(salt + password as UTF-16LE),
  // then ASpinCount rounds of hash(round number + previous) (AIteratorFirst) or
  // hash(previous + round number); AHash is left holding the last round.
  static void CalculatePasswordHash(const TdxString& APassword, TdxByteSpan ASalt, bool AIteratorFirst, TdxHash& AHash,
                                    uint32_t ASpinCount);
  // SHA-1 of the password's UTF-16LE bytes.
  static TdxBytes CalculateOpenOfficePasswordHash(const TdxString& APassword);
  // 16 fresh random bytes.
  static TdxBytes GeneratePasswordPrefix();
};

// Read-only protection of a document model: enforcing it, lifting it and checking
// passwords against the stored hashes. The password itself is never kept, only its
// hashes; a wrong password answers false and changes nothing. The model's members
// forward here, and the checks call back the model's virtual
// CheckDocumentProtectionPassword and CheckPasswordHash, so a kind of model that
// overrides them decides.
class TdxDocumentProtection {
public:
  TdxDocumentProtection() = delete;

  static bool GetIsDocumentProtectionEnabled(const TdxDocumentModel& ADocumentModel);
  static void EnforceDocumentProtection(TdxDocumentModel& ADocumentModel, const TdxString& APassword);
  static bool RemoveDocumentProtection(TdxDocumentModel& ADocumentModel, const TdxString& APassword);
  // Lifts protection without a check; the hashes stay.
  static void ForceRemoveDocumentProtection(TdxDocumentModel& ADocumentModel);
  // By the current save format: which stored hash the password is checked against.
  static bool CheckDocumentProtectionPassword(const TdxDocumentModel& ADocumentModel, const TdxString& APassword);
  // A missing expected hash accepts any hash.
  static bool CheckPasswordHash(const TdxBytes& AHash, const TdxBytes& AExpectedHash);
};

// Whether a range of one story may be edited: always without protection, else only
// inside a range permission granted to the current user.
class TdxRangeEditableChecker {
public:
  explicit TdxRangeEditableChecker(TdxPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  virtual ~TdxRangeEditableChecker() = default;

  // A range past the document end is clipped to it first.
  bool CanEditRange(int32_t AStart, int32_t AEnd) const;

protected:
  // Whether the current user holds the permission (by its user, e-mail or group);
  // an interval that is no range permission names nobody.
  virtual bool IsGranted(const TdxDocumentInterval& APermission) const;
  TdxPieceTable* PieceTable() const { return FPieceTable; }

private:
  TdxPieceTable* FPieceTable;
};
