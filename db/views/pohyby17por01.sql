SET NAMES utf8mb4;

-- Individual register of the farm recorded in irpar: one row per stay of an animal on
-- the farm, in the order in which the register numbers its lines (arrival date, then
-- registration time).
--
-- A stay begins with an arrival on the farm; owner and production-type rows (Udal_ID 10)
-- and corrections (categories 6 and 7) begin none. Among the arrivals and departures of an
-- animal on the farm, the departure that ends a stay is the one right after its arrival;
-- when an arrival follows instead, the stay has not ended. Animal data come from the
-- register row, which an animal removed by the cleanup no longer has.
--
-- The ordered pass carries only keys, so its working table stays small; the rows are read
-- by their keys afterwards.
CREATE OR REPLACE VIEW pohyby17por01 AS
SELECT f.CisFarmy, a.ZVStat, a.JCCEHZ, r.DatNar, c.Popis AS PopisPohl,
       r.PL1, r.PL2, r.PL3, r.PL4, r.KodPKrvi, r.DruhProd,
       a.DatUdal, a.POCisFarmy, a.PoStat AS POStat,
       o.DatUdal AS ODatUdal, o.POCisFarmy AS OFarma, o.PoStat AS OStat, o.Poznamka AS OPoznamka,
       r.MaStat AS Mastat, r.MaJCCEHZ, r.OtStat, r.OtJCCEHZ,
       a.Poznamka, a.DatumEvid, k.Kod,
       -- the zero date means "not marked"; the register prints a marking date only when there is one
       NULLIF(r.DatOznacenia, '1899-12-30') AS DatOznacenia
FROM (
  SELECT p.id_pohybu, k.Typ,
         LEAD(p.id_pohybu) OVER pohyby_zvierata AS DalsiPohyb,
         LEAD(k.Typ) OVER pohyby_zvierata AS DalsiTyp
  FROM pohyby p
  JOIN kodudal k ON k.Udal_ID = p.Udal_ID
  WHERE p.Farma_ID = (SELECT IRPar_ID FROM irpar LIMIT 1)
    AND (k.Typ = 'O' OR (k.Typ = 'P' AND p.Udal_ID <> 10 AND COALESCE(k.PreEdit, '') NOT IN ('6', '7')))
  WINDOW pohyby_zvierata AS (PARTITION BY p.ZVStat, p.JCCEHZ ORDER BY p.DatUdal, p.DatumEvid, p.id_pohybu)
) s
JOIN pohyby a ON a.id_pohybu = s.id_pohybu
JOIN kodudal k ON k.Udal_ID = a.Udal_ID
JOIN FarlLic f ON f.Farma_ID = a.Farma_ID
LEFT JOIN pohyby o ON o.id_pohybu = s.DalsiPohyb AND s.DalsiTyp = 'O'
LEFT JOIN RegZv r ON r.ZVStat = a.ZVStat AND r.JCCEHZ = a.JCCEHZ
LEFT JOIN cpohl c ON c.Pohl = r.Pohlavie
WHERE s.Typ = 'P'
ORDER BY a.DatUdal, a.DatumEvid, a.id_pohybu;
