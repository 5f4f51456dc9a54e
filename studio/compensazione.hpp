// Compensated (Kahan) summation, one addition at a time: the remedy for tallix's sums and for the
// two running sums of drelvo's scheme alike.
#pragma once

// s + termine, where c carries what the earlier additions lost and gives it back: the loss of
// this one is recovered exactly as (nuova - s) - y, as long as |s| >= |y|, and kept in c.
template <typename R> R aggiungiCompensato(R s, R termine, R &c)
{
    const R y = termine - c;
    const R nuova = s + y;
    c = (nuova - s) - y;
    return nuova;
}
