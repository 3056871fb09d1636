#include "services/enum_control.h"
