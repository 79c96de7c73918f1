{"stock":{"StockStateName":"现货","area":"浙江杭州","skuId":"1000123"}}
