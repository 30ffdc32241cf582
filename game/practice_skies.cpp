#include "game/practice.h"
