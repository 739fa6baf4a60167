/*
 * Builds the first Orvalon module from the same engine at its version-1 setting, declared with no
 * editor.
 */
#include "engines/orvalon/Orvalon.h"
#include "shell/PluginFactory.h"

JRQ_DECLARE_EFFECT(jrq::Orvalon, jrq::kOrvalonVersion1)
