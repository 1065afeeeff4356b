#include "editor/frmqe.h"

void frmQE::connectLevelHandlers() {}
