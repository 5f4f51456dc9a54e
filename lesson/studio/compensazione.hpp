// Compensated (Kahan) summation, one addition at a time: for tallix's sums and drelvo's alike.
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
