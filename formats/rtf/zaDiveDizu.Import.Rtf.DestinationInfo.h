#pragma once

// The "info" group: of the document information only the protection password hashes
// are read; titles, authors and dates are passed over.

#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"

#include <cstdint>
#include <vector>

class TdxInfoDestination : public TzaDiveDizuRtfDestinationBase {
public:
  using TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase;

  TdxRtfDestinationPtr CreateClone() override;
  static const TdxKeywordTranslatorTable& InfoKeywordHT();
  static void InfoKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &InfoKeywordHT(); }
};

// Bytes written as hexadecimal text (blanks skipped, two digits a byte; an odd last
// digit is dropped) or as binary data; a clone starts with the bytes read so far.
class TdxHexStreamDestination : public TzaDiveDizuRtfDestinationBase {
public:
  using TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase;

  TdxRtfDestinationPtr CreateClone() override;
  const std::vector<uint8_t>& Value() const { return FValue; }

protected:
  virtual std::shared_ptr<TdxHexStreamDestination> CreateEmptyClone() = 0;
  void ProcessCharCore(char16_t AChar) override;
  void ProcessBinCharCore(char AChar) override { FValue.push_back(static_cast<uint8_t>(AChar)); }

private:
  std::vector<uint8_t> FValue;
  int32_t FFirstDigit = -1;
};

// "password": the 32-bit legacy hash, most significant byte first in the text.
class TdxLegacyPasswordHashDestination : public TdxHexStreamDestination {
public:
  using TdxHexStreamDestination::TdxHexStreamDestination;
  void AfterPopRtfState() override;

protected:
  std::shared_ptr<TdxHexStreamDestination> CreateEmptyClone() override;
};

// "passwordhash": the algorithm, spin count, hash and salt in one binary record.
class TdxPasswordHashDestination : public TdxHexStreamDestination {
public:
  using TdxHexStreamDestination::TdxHexStreamDestination;
  void AfterPopRtfState() override;

protected:
  std::shared_ptr<TdxHexStreamDestination> CreateEmptyClone() override;
};
