#pragma once
#include "levels/level.h"
