#include "platform/seams.h"
