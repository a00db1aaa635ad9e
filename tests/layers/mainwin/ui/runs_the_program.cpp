#include "mainwin/app/program.h"
