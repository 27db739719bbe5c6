// SPDX-License-Identifier: GPL-3.0-or-later
#include "Huella.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace {

// splitmix64's finaliser: every input bit reaches every output bit.
std::uint64_t Mezclar(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Running hash of one record's fields. A value is XORed into the state and the result mixed, so
// the order of the Agregar calls counts: swapping two fields in a caller changes the fingerprints.
class Acumulador final
{
public:
    void Agregar(std::uint64_t valor) { h_ = Mezclar(h_ ^ valor); }
    // Hashes the bit pattern, not the numeric value: 0.0 and -0.0 differ here although == calls
    // them equal.
    void Agregar(double valor) { Agregar(std::bit_cast<std::uint64_t>(valor)); }
    void Agregar(std::string_view texto)
    {
        std::uint64_t fnv = 0xCBF29CE484222325ULL;
        for (const char c : texto) {
            // The cast keeps a char above 0x7F from sign-extending and flipping the upper bits of
            // the hash.
            fnv = (fnv ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
        }
        Agregar(fnv ^ texto.size());
    }
    std::uint64_t Valor() const { return h_; }

private:
    std::uint64_t h_ = 0x6A09E667F3BCC909ULL;
};

// Two sums of per-record hashes, the second through a non-linear map, so that records that
// cancel out in one sum do not in the other.
template <class Registro, class Campos>
Huella Sumar(std::span<const Registro> registros, const Campos& campos)
{
    Huella huella;
    huella.Cantidad = registros.size();
    for (const Registro& r : registros) {
        Acumulador a;
        campos(a, r);
        // Unsigned addition wraps and commutes, which makes the order of records irrelevant. With
        // XOR, a record present twice would cancel itself out (h ^ h = 0).
        huella.Suma += a.Valor();
        huella.Suma_Mezclada += Mezclar(a.Valor() ^ 0xA5A5A5A5A5A5A5A5ULL);
    }
    return huella;
}

// One mix per mesa over its key and figures packed together: the check after every action.
std::uint64_t Cifras_Empaquetadas(const TRegistro_Mesas& m)
{
    // Starts at zero because a key under eight bytes fills just part of it; the key's length goes
    // into resto below.
    std::uint64_t clave = 0;
    std::memcpy(&clave, m.Clave.data(), std::min<std::size_t>(m.Clave.size(), sizeof clave));
    // Going through uint32_t stops a negative count from spreading into the other half: No = 2, Si
    // = -1 packs as 0x00000002FFFFFFFF.
    const std::uint64_t votos = static_cast<std::uint64_t>(static_cast<std::uint32_t>(m.Votos_No))
                                    << 32 |
                                static_cast<std::uint32_t>(m.Votos_Si);
    // Codes below 256 keep to their own byte: total 5, codes 1, 2 and 3 pack as 0x05010203.
    const std::uint64_t resto =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(m.Votos_Total)) << 24 |
        std::uint64_t{m.Estado} << 16 | std::uint64_t{m.Municipio} << 8 | m.Parroquia;
    // The rotation keeps the two percentages from cancelling: 50 and 50 would XOR to zero, and
    // swapping them would go unnoticed.
    return Mezclar(clave ^ Mezclar(votos ^ Mezclar(resto ^ m.Clave.size())) ^
                   std::bit_cast<std::uint64_t>(m.Porc_No) ^
                   std::rotl(std::bit_cast<std::uint64_t>(m.Porc_Si), 17));
}

void Cifras_Mesa(Acumulador& a, const TRegistro_Mesas& m)
{
    a.Agregar(std::string_view(m.Clave));
    a.Agregar(std::uint64_t{m.Estado} << 16 | std::uint64_t{m.Municipio} << 8 | m.Parroquia);
    a.Agregar(static_cast<std::uint64_t>(static_cast<std::uint32_t>(m.Votos_No)) << 32 |
              static_cast<std::uint32_t>(m.Votos_Si));
    a.Agregar(static_cast<std::uint64_t>(static_cast<std::uint32_t>(m.Votos_Total)));
    a.Agregar(m.Porc_No);
    a.Agregar(m.Porc_Si);
}

} // namespace

Huella Huella_Mesas_Rapida(std::span<const TRegistro_Mesas> mesas)
{
    Huella huella;
    huella.Cantidad = mesas.size();
    for (const TRegistro_Mesas& m : mesas) {
        const std::uint64_t h = Cifras_Empaquetadas(m);
        huella.Suma += h;
        // Squaring is the non-linear map here, costing one multiplication. Hashes 1 and 4 sum to
        // 5, as do 2 and 3, but their squares sum to 17 and 13.
        huella.Suma_Mezclada += h * h;
    }
    return huella;
}

Huella Huella_Mesas_Completa(std::span<const TRegistro_Mesas> mesas)
{
    return Sumar(mesas, [](Acumulador& a, const TRegistro_Mesas& m) {
        Cifras_Mesa(a, m);
        a.Agregar(std::string_view(m.Nombre_Centro));
    });
}

Huella Huella_Geografica(std::span<const TRegistro_Geografica> entradas)
{
    return Sumar(entradas, [](Acumulador& a, const TRegistro_Geografica& g) {
        a.Agregar(std::uint64_t{g.Con_Datos});
        a.Agregar(std::string_view(g.Clave));
        a.Agregar(std::uint64_t{g.Estado} << 16 | std::uint64_t{g.Municipio} << 8 | g.Parroquia);
        a.Agregar(std::string_view(g.Nombre_Estado));
        a.Agregar(std::string_view(g.Nombre_Municipio));
        a.Agregar(std::string_view(g.Nombre_Parroquia));
        for (const std::int32_t cifra : {g.Centros, g.Mesas, g.Votos_No, g.Votos_Si}) {
            // The explicit type is required: a plain int32_t converts equally well to uint64_t and
            // double, so the call would be ambiguous.
            a.Agregar(static_cast<std::uint64_t>(static_cast<std::uint32_t>(cifra)));
        }
    });
}
