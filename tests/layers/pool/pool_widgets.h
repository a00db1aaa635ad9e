#include "pool/ui/enter_panel.h"
