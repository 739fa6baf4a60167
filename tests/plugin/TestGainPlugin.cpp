#include "TestGainEffect.h"
#include "shell/PluginFactory.h"

JRQ_DECLARE_EFFECT(jrq::testing::TestGainEffect)
