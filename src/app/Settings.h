#pragma once

#include <string>
#include <vector>

// Typed access to the settings store, the game's only persistence. Every read names a
// default; every write is durable at once.
int getIntSetting(const std::string& key, int defaultValue);
void setIntSetting(const std::string& key, int value);
bool getBoolSetting(const std::string& key, bool defaultValue);
void setBoolSetting(const std::string& key, bool value);
std::string getStringSetting(const std::string& key, const std::string& defaultValue);
void setStringSetting(const std::string& key, const std::string& value);
// For the few values kept as doubles (some events' end times).
double getDoubleSetting(const std::string& key, double defaultValue);
void setDoubleSetting(const std::string& key, double value);

// Integer lists are stored as decimal numbers joined by "*". The read gives exactly
// `count` values: missing slots and non-numbers read 0. A saved text of fewer than
// `minimumPieces` pieces is ignored (all zeros), as owners of fixed lists expect.
std::vector<int> getIntListSetting(const std::string& key, size_t count, size_t minimumPieces = 0);
// The same read, of every piece the saved text holds (none for an empty text), padded with zeros to
// at least `minimumCount` values: for owners that carry along slots they do not read.
std::vector<int> getWholeIntListSetting(const std::string& key, size_t minimumCount,
                                        size_t minimumPieces = 0);
void setIntListSetting(const std::string& key, const std::vector<int>& values);
std::string joinIntList(const std::vector<int>& values);
