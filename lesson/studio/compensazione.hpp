// Compensated (Kahan) summation, one addition at a time: the remedy for tallix's sums and for the
// two running sums of drelvo's scheme alike.
#pragma once

// s + addendo, where c carries what the earlier additions lost and gives it back. c holds the loss
// with its sign turned, nuova less the exact s + y, recovered exactly as (nuova - s) - y as long as
// |s| >= |y|: so y = addendo - c puts the loss back.
template <typename R> R aggiungiCompensato(R s, R addendo, R &c)
{
    const R y = addendo - c;
    const R nuova = s + y;
    c = (nuova - s) - y;
    return nuova;
}
