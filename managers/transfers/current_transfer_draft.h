// A league's draft in progress: the picks made and the clubs that passed.
#pragma once

class CURRENT_TRANSFER_DRAFT
{
};
