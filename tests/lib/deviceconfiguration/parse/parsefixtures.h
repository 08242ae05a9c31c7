#pragma once

// Fixture descriptions of the parameter facade tests, read from the test
// device library with the program's own description reader.

#include "hardwareconfiguration.h"

#include <QString>

#include <memory>

namespace ParseFixtures {

// <test data>/devices/<relativeFolder>/device.xml, with its folder set as a
// catalogue sets it; null when it does not read.
std::shared_ptr<ZELStudio::HardwareConfiguration> loadDescription(const QString& relativeFolder);

// Writes the program language setting; an empty text removes it.
void setLanguageSetting(const QString& value);

} // namespace ParseFixtures
