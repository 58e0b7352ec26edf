#pragma once
// PlayData: the persistent state of the current run, made on first use.

#include "core/PlainTemplate.h"

class PlayData final : public PlainDontDestroy<PlayData> {};
